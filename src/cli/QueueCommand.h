// `qb7 register queue`: the entries this computer keeps waiting for the register, and those the
// register refused, set aside with its reason. It needs no register at all: a register out of
// reach is when the queue matters.
#pragma once

struct CommandLineIo;
struct Invocation;

int queueCommand(const Invocation& inv, const CommandLineIo& io);

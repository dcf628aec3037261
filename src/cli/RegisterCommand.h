// `qb7 register list|show|get|diff|import|note`: the site register's entries for people and for
// scripts, the files already on disk brought in, a note added to an entry.
#pragma once

struct CommandLineIo;
struct Invocation;

// windowModem: the window's modem type, which a comparison follows as the window's does.
int registerCommand(const Invocation& inv, const CommandLineIo& io, int windowModem);

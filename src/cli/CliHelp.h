// The command line's arguments: the subcommands, their options and help texts, and the parse
// that turns arguments into an Invocation.
#pragma once

#include <QStringList>
#include <optional>

struct CommandLineIo;
struct Invocation;

// Fills the invocation; an exit code when the run ends here (help shown, or a usage error said).
std::optional<int> parseArguments(const QStringList& arguments, Invocation& invocation,
                                  const CommandLineIo& io);

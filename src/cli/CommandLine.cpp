#include "cli/CommandLine.h"

#include "cli/CliHelp.h"
#include "cli/Commands.h"
#include "link/TComPort.h"

int runCommandLine(const QStringList& arguments, const CommandLineIo& io)
{
    Invocation invocation;
    const std::optional<int> early = parseArguments(arguments, invocation, io);
    if (early) return *early;
    // COMn names resolve through the links in the folder qb7 runs in, as the window's do.
    TComPort::setStartFolder(io.startFolder);
    return runCommand(invocation, io);
}

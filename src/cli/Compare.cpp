/*
 * Decodes two configurations one after the other in the same workbench and compares the snapshots
 * taken of them. Each snapshot is taken before the next decode, which reuses the workbench, and
 * the first failure ends the command by exception.
 */
#include "cli/Compare.h"
#include "base/Messages.h"

#include "base/Prompts.h"
#include "cli/Console.h"
#include "cli/ExitCodes.h"

void decodeOrFail(Workbench& bench, const CommandLineIo& io, const QByteArray& cells,
                  const QString& name)
{
    if (bench.decode(cells, name) == 0) {
        if (bench.windowTurnsPhonePathOff()) say(io, texts::CliWindowTurnsPhonePathOff.arg(name));
        return;
    }
    // Another Prompts implementation keeps no lastError, so the reason then stays empty.
    const auto* console = dynamic_cast<const ConsolePrompts*>(&prompts());
    const QString why = console ? console->lastError : QString();
    throw CommandFailure(UsageOrFile, texts::CliNotAConfiguration.arg(name, why));
}

Comparison compareConfigurations(Workbench& bench, const CommandLineIo& io, const QByteArray& a,
                                 const QString& aName, const QByteArray& b, const QString& bName)
{
    decodeOrFail(bench, io, a, aName);
    const ConfigSnapshot as = snapshotOf(bench, a);
    decodeOrFail(bench, io, b, bName);
    const ConfigSnapshot bs = snapshotOf(bench, b);
    return compareSnapshots(bench.fields(), as, bs);
}

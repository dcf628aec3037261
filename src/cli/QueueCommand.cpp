/*
 * Prints what the local queue holds: first the undelivered entries, then those set aside, each of
 * these followed by its reason. The queue's place is derived from the register's location, which
 * must therefore be set, though the register itself is not opened here. A queue that does not
 * exist or holds neither kind is a success.
 */
#include "cli/QueueCommand.h"

#include <QFileInfo>

#include "base/Messages.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "register/SiteRegister.h"

namespace
{

QString entryLine(const siteregister::Entry& e)
{
    return texts::CliEntryLine.arg(
        e.uuid.left(8), e.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
        siteregister::kindName(e.kind), e.result, e.object, e.installer, e.sha256.left(12));
}

} // namespace

int queueCommand(const Invocation& inv, const CommandLineIo& io)
{
    if (io.registerLocation.isEmpty()) throw CommandFailure(UsageOrFile, texts::CliNoRegister);
    const QString queue = siteregister::queueLocationFor(io.registerLocation);
    const auto out = [&io](const QString& text) { io.out(text + u'\n'); };
    // Tested before open(), so that a missing queue is reported as empty and not as a store that
    // failed to open.
    if (!QFileInfo::exists(queue)) {
        if (!inv.quiet) out(texts::CliQueueEmpty.arg(queue));
        return Success;
    }
    siteregister::SiteRegister::Opened opened = siteregister::SiteRegister::open(queue);
    if (!opened.store)
        throw CommandFailure(UsageOrFile,
                             texts::CliRegisterDamaged.arg(queue, opened.failure.detail));
    const std::vector<siteregister::Entry> waiting = opened.store->undelivered();
    const auto aside = opened.store->setAsideEntries();
    if (waiting.empty() && aside.empty()) {
        if (!inv.quiet) out(texts::CliQueueEmpty.arg(queue));
        return Success;
    }
    // Printed with a count of 0 too, when only set-aside entries exist; quiet silences just the
    // message for an empty queue.
    out(texts::CliQueueWaiting.arg(queue).arg(waiting.size()));
    for (const siteregister::Entry& e : waiting)
        out(entryLine(e));
    if (aside.empty()) return Success;
    out(texts::CliQueueSetAside.arg(aside.size()));
    for (const siteregister::SiteRegister::SetAside& a : aside) {
        out(entryLine(a.entry));
        out(texts::CliQueueRefusedBecause.arg(a.reason));
    }
    return Success;
}

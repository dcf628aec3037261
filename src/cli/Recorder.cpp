#include "cli/Recorder.h"

#include <QSysInfo>

#include "BuildInfo.h"
#include "base/Messages.h"
#include "cli/CommandLine.h"
#include "cli/Console.h"
#include "register/SiteRegister.h"

using siteregister::Problem;

OpenedRegister openRegister(const QString& location)
{
    if (location.isEmpty()) return {nullptr, texts::CliNoRegister};
    siteregister::SiteRegister::Opened opened = siteregister::SiteRegister::open(location);
    if (opened.store) return {std::move(opened.store), {}};
    const siteregister::Failure& f = opened.failure;
    switch (f.problem) {
    case Problem::NewerSchema:
        return {nullptr, texts::CliRegisterNewer.arg(location, f.detail)};
    case Problem::Damaged:
        return {nullptr, texts::CliRegisterDamaged.arg(location, f.detail)};
    default:
        return {nullptr, texts::CliRegisterUnreachable.arg(location, f.detail)};
    }
}

Recorder::Recorder(const CommandLineIo& io, bool off)
    : io_(io), off_(off || io.registerLocation.isEmpty())
{
}

Recorder::~Recorder() = default;

void Recorder::record(siteregister::Entry entry)
{
    if (off_) return;
    entry.installer = io_.installer;
    entry.computer = QSysInfo::machineHostName();
    entry.programVersion = QLatin1String(program::Version);
    QString why;
    if (!store_) {
        OpenedRegister opened = openRegister(io_.registerLocation);
        store_ = std::move(opened.store);
        why = opened.why;
    }
    if (store_) {
        const siteregister::SiteRegister::Recorded recorded = store_->record(entry);
        if (recorded.id > 0) return;
        why = texts::CliRegisterRefused.arg(io_.registerLocation, recorded.failure.detail);
    }
    if (!std::exchange(told_, true)) say(io_, texts::CliNotRecorded.arg(why));
}

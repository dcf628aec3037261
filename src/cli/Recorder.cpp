#include "cli/Recorder.h"

#include "base/Messages.h"

using siteregister::Problem;

QString registerFailure(const QString& location, const siteregister::Failure& f)
{
    switch (f.problem) {
    case Problem::NewerSchema:
        return texts::CliRegisterNewer.arg(location, f.detail);
    case Problem::Damaged:
        return texts::CliRegisterDamaged.arg(location, f.detail);
    case Problem::CannotOpen:
        return texts::CliRegisterUnreachable.arg(location, f.detail);
    default:
        return texts::CliRegisterRefused.arg(location, f.detail);
    }
}

OpenedRegister openRegister(const QString& location)
{
    if (location.isEmpty()) return {nullptr, texts::CliNoRegister};
    siteregister::SiteRegister::Opened opened = siteregister::SiteRegister::open(location);
    if (opened.store) return {std::move(opened.store), {}};
    return {nullptr, registerFailure(location, opened.failure)};
}

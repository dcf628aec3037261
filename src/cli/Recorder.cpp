/*
 * Opens the register and words its failures: openRegister() gives either a store or a reason in
 * why, and registerFailure() chooses the text by the kind of problem.
 */
#include "cli/Recorder.h"

#include "base/Messages.h"
#include "register/SharedLocation.h"

using siteregister::Problem;

QString registerFailure(const QString& location, const siteregister::Failure& f)
{
    // Said on a terminal, and perhaps in a log: never with the password.
    const QString shown = siteregister::shownLocation(location);
    switch (f.problem) {
    case Problem::NewerSchema:
        return texts::CliRegisterNewer.arg(shown, f.detail);
    case Problem::Damaged:
        return texts::CliRegisterDamaged.arg(shown, f.detail);
    case Problem::CannotOpen:
        return texts::CliRegisterUnreachable.arg(shown, f.detail);
    // Problems without a wording of their own, NoSuchEntry among them, are given as a refusal.
    default:
        return texts::CliRegisterRefused.arg(shown, f.detail);
    }
}

OpenedRegister openRegister(const QString& location)
{
    if (location.isEmpty()) return {nullptr, texts::CliNoRegister};
    siteregister::SiteRegister::Opened opened = siteregister::SiteRegister::open(location);
    if (opened.store) return {std::move(opened.store), {}};
    return {nullptr, registerFailure(location, opened.failure)};
}

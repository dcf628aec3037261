// The site register as qb7 speaks of it: opened for `qb7 register`, and why a register could not
// be opened or written, in qb7's words.
#pragma once

#include <QString>
#include <memory>

#include "register/SiteRegister.h"

// The register named by the run, opened; or why not.
struct OpenedRegister {
    std::unique_ptr<siteregister::SiteRegister> store;
    QString why;
};
OpenedRegister openRegister(const QString& location);

// Why the register at `location` failed, in qb7's words.
QString registerFailure(const QString& location, const siteregister::Failure& failure);

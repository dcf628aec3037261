// What qb7's runs leave in the site register: each read, programming and verify one entry, in
// the register the run names. A register that cannot be opened or written costs the run nothing
// but one line on standard error.
#pragma once

#include <QString>
#include <memory>

#include "register/RegisterEntry.h"

struct CommandLineIo;
namespace siteregister
{
class SiteRegister;
}

class Recorder
{
public:
    // `off`: --no-register, or no register named.
    Recorder(const CommandLineIo& io, bool off);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // The entry with who recorded it, on which computer, with which program; said once when it
    // could not be kept.
    void record(siteregister::Entry entry);

private:
    const CommandLineIo& io_;
    bool off_;
    bool told_ = false;
    std::unique_ptr<siteregister::SiteRegister> store_;
};

// The register named by the run, opened; or why not, in qb7's words.
struct OpenedRegister {
    std::unique_ptr<siteregister::SiteRegister> store;
    QString why;
};
OpenedRegister openRegister(const QString& location);

// A terminal run as it goes into the site register: the entry a read, a programming or a verify
// makes (how it ended, where, the cells it concerned), and the recorder that keeps entries in the
// register a program names, opened on first use. The window and qb7 record alike.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

#include "register/SiteRegister.h"
#include "terminal/TerminalRuns.h"

namespace siteregister
{

// The object number the cells hold, as the window shows it.
QString objectNumber(const QByteArray& cells);

// The entry of a run over `port`; `outcome` names a result other than completed or failed
// ("differs"). Who recorded it and where are the recorder's.
Entry runEntry(EntryKind kind, const terminal::RunResult& result, const QByteArray& cells,
               const QString& port, const std::optional<QString>& version = std::nullopt,
               const QString& outcome = {});

class RunRecorder
{
public:
    // Nothing is recorded where `location` is empty.
    RunRecorder(QString location, QString installer);
    ~RunRecorder();
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // Keeps the entry, with its installer, computer and program version. The first time one
    // cannot be kept, why; never again in this recorder's life, so that it is said once.
    [[nodiscard]] std::optional<Failure> record(Entry entry);
    const QString& location() const { return location_; }

private:
    QString location_;
    QString installer_;
    bool told_ = false;
    std::unique_ptr<SiteRegister> store_;
};

} // namespace siteregister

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

// What became of an entry the recorder could not put into its register at once.
struct RecordNotice {
    enum Kind {
        Queued,      // a shared register out of reach: the entry waits in the local queue
        NotRecorded, // neither the register nor the queue would take it
    } kind = NotRecorded;
    Failure failure; // why the register did not take it
};

// Who recorded the entry, on which computer, with which program.
void stampEntry(Entry& entry, const QString& installer);

class RunRecorder
{
public:
    // Nothing is recorded where `location` is empty. For a shared register, entries wait in the
    // SQLite queue at `queue` while it cannot be reached, and go on to it, oldest first, at the
    // next record once it can.
    RunRecorder(QString location, QString installer, QString queue = defaultQueueLocation());
    ~RunRecorder();
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // Keeps the entry, with its installer, computer and program version. What became of it when
    // it could not go to the register, the first time only of each kind, so that it is said once.
    [[nodiscard]] std::optional<RecordNotice> record(Entry entry);
    const QString& location() const { return location_; }
    const QString& queueLocation() const { return queue_; }

private:
    QString location_;
    QString installer_;
    QString queue_;
    bool toldQueued_ = false;
    bool toldLost_ = false;
    std::unique_ptr<SiteRegister> store_;
    std::unique_ptr<SiteRegister> queueStore_;
    // The register, opened when it was not; why not.
    Failure reach();
    // The queue's entries handed on while the register takes them.
    void deliverQueued();
    std::optional<RecordNotice> notice(RecordNotice::Kind kind, Failure failure);
    bool shared() const;
};

} // namespace siteregister

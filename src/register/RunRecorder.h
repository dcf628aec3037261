// A terminal run as it goes into the site register: the entry a read, a programming or a verify
// makes (how it ended, where, the cells it concerned), and the recorder that keeps entries in the
// register a program names, opened on first use. The window and qb7 record alike.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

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
        Queued,      // the register out of reach, locked or slow: the entry waits in the queue
        NotRecorded, // neither the register nor the queue would take it
    } kind = NotRecorded;
    Failure failure; // why the register did not take it
};

// Who recorded the entry, on which computer, with which program.
void stampEntry(Entry& entry, const QString& installer);

class RunRecorder
{
public:
    // How long a locked SQLite register is waited for at each statement before the entry goes to
    // the queue; how long the queue itself, local and written in moments, may be waited for.
    static constexpr int RegisterLockWaitMs = 300;
    static constexpr int QueueLockWaitMs = 3000;
    // How long one record may spend handing queued entries on.
    static constexpr int DeliveryBudgetMs = 1000;
    static constexpr int DeliveryBatch = 500;
    // A register that made a record wait (a time-out, not a quick refusal) is left alone this
    // long: the runs meanwhile go straight to the queue instead of waiting again.
    static constexpr int RestAfterWaitMs = 30000;
    static constexpr int SlowAttemptMs = 250;

    // Nothing is recorded where `location` is empty. Entries the register cannot take at once
    // (out of reach, locked, too slow) wait in the SQLite queue at `queue`, and go on to it,
    // oldest first, at the next record once it takes them; no queue named: queueLocationFor().
    RunRecorder(QString location, QString installer, QString queue = {});
    ~RunRecorder();
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // Keeps the entry, with its identity, installer, computer and program version. What became of
    // it when it could not go to the register: a queued entry is said the first time only, a
    // lost one every time.
    [[nodiscard]] std::optional<RecordNotice> record(Entry entry);
    // The queue's entries handed on without a new one, as a record would; false when some still
    // wait (the register out of reach, the budget spent, another program handing them on).
    bool deliverWaiting();
    // The queue's entries the register refused for what they hold, set aside since the last call,
    // so that each is said once.
    std::vector<SiteRegister::SetAside> takeSetAside() { return std::exchange(setAside_, {}); }
    const QString& location() const { return location_; }
    const QString& queueLocation() const { return queue_; }

private:
    QString location_;
    QString installer_;
    QString queue_;
    bool toldQueued_ = false;
    std::unique_ptr<SiteRegister> store_;
    std::unique_ptr<SiteRegister> queueStore_;
    std::vector<SiteRegister::SetAside> setAside_;
    QDeadlineTimer resting_{0}; // until when the register is left alone
    Failure lastFailure_;       // why, said for the runs meanwhile

    // The register, opened when it was not; why not.
    Failure reach();
    // The register dropped after a failure; left alone a while when the attempt made us wait.
    void lose(const QElapsedTimer& attempt, const Failure& failure);
    // The queue's entries handed on, oldest first, while the budget lasts and the register takes
    // them; false when the register stopped answering.
    bool deliverQueued(const QDeadlineTimer& budget, Failure& failure);
    bool queue(const Entry& entry);
};

} // namespace siteregister

#include "register/RunRecorder.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QUuid>

#include "BuildInfo.h"
#include "base/Messages.h"
#include "image/CellMap.h"
#include "link/DetectedPorts.h"
#include "link/TComPort.h"
#include "model/Enabling.h"
#include "model/FieldStates.h"
#include "model/FieldTable.h"

namespace siteregister
{

QString objectNumber(const QByteArray& cells)
{
    const int nob = model::fieldIndex(QStringLiteral("nob"));
    const std::vector<model::FieldState> states =
        model::describe(model::Configuration::decode(cells), model::SimcomModem);
    return states[std::size_t(nob)].value.trimmed();
}

Entry runEntry(EntryKind kind, const terminal::RunResult& result, const QByteArray& cells,
               const QString& port, const std::optional<QString>& version, const QString& outcome)
{
    Entry e;
    e.kind = kind;
    e.result = !outcome.isEmpty() ? outcome
               : result.done()    ? QStringLiteral("completed")
                                  : QStringLiteral("failed");
    e.failedSection = result.section;
    if (result.message) e.message = result.message->text;
    if (result.end == terminal::RunResult::End::CellFailed)
        e.message = texts::RegisterCellNotReadBack.arg(result.cell);
    e.port = port;
    e.device = TComPort::systemDevice(port);
    if (const DetectedPort* adapter = findPort(detectedPorts(), e.device))
        e.adapterSerial = adapter->serialNumber;
    e.terminalVersion = version.value_or(QString());
    if (cells.size() == cellmap::CellCount) e.object = objectNumber(cells);
    e.cells = cells;
    return e;
}

RunRecorder::RunRecorder(QString location, QString installer, QString queue)
    : location_(std::move(location)), installer_(std::move(installer)), queue_(std::move(queue))
{
    if (queue_.isEmpty() && !location_.isEmpty()) queue_ = queueLocationFor(location_);
}

RunRecorder::~RunRecorder() = default;

Failure RunRecorder::reach()
{
    if (store_) return {};
    if (!resting_.hasExpired()) return lastFailure_;
    SiteRegister::Opened opened = SiteRegister::open(location_, RegisterLockWaitMs);
    store_ = std::move(opened.store);
    return opened.failure;
}

void RunRecorder::lose(const QElapsedTimer& attempt, const Failure& failure)
{
    store_.reset(); // opened anew at the next record
    lastFailure_ = failure;
    if (attempt.elapsed() >= SlowAttemptMs) resting_.setRemainingTime(RestAfterWaitMs);
}

bool RunRecorder::deliverQueued(const QDeadlineTimer& budget, Failure& failure)
{
    if (!queueStore_ && !QFileInfo::exists(queue_)) return true;
    if (!queueStore_) queueStore_ = SiteRegister::open(queue_, QueueLockWaitMs).store;
    if (!queueStore_) return true;
    // One program hands the queue on at a time; another that finds it claimed leaves it to it.
    QLockFile claim(queue_ + QStringLiteral(".lock"));
    claim.setStaleLockTime(0); // a claim is stale only when its program has gone
    if (!claim.tryLock(0)) return true;
    // A batch at a time: a queue that grew over days is not loaded whole into memory.
    for (const Entry& waiting : queueStore_->undelivered(DeliveryBatch)) {
        if (budget.hasExpired()) return true;
        // A queue's copy that is no longer whole (the file changed by hand, a damaged disk) is
        // never handed on as a configuration.
        if (waiting.damage != EntryDamage::None) {
            if (!queueStore_->setAside(waiting.id, texts::CliQueueCopyDamaged))
                setAside_.push_back(
                    {waiting, QDateTime::currentDateTimeUtc(), texts::CliQueueCopyDamaged});
            continue;
        }
        const SiteRegister::Recorded recorded = store_->record(waiting);
        if (recorded.id <= 0) {
            // A register that still answers refused this entry for what it holds: set aside,
            // the others go on.
            if (!store_->answers()) {
                failure = recorded.failure;
                return false;
            }
            if (!queueStore_->setAside(waiting.id, recorded.failure.detail))
                setAside_.push_back(
                    {waiting, QDateTime::currentDateTimeUtc(), recorded.failure.detail});
            continue;
        }
        // Unmarked, the entry is handed on again later and the register, which knows its
        // identity, keeps it once; the mark is tried again all the same.
        if (queueStore_->markDelivered(waiting.id)) (void)queueStore_->markDelivered(waiting.id);
    }
    return true;
}

bool RunRecorder::queue(const Entry& entry)
{
    if (!queueStore_) queueStore_ = SiteRegister::open(queue_, QueueLockWaitMs).store;
    return queueStore_ && queueStore_->record(entry).id > 0;
}

bool RunRecorder::deliverWaiting()
{
    resting_.setRemainingTime(0); // asked for now: a register left alone is tried again
    QElapsedTimer attempt;
    attempt.start();
    Failure failure = reach();
    if (!store_) return false;
    if (!deliverQueued(QDeadlineTimer(DeliveryBudgetMs), failure)) {
        lose(attempt, failure);
        return false;
    }
    return !queueStore_ || queueStore_->undelivered(1).empty();
}

std::optional<RecordNotice> RunRecorder::record(Entry entry)
{
    // A run that never reached the terminal's cells has nothing to record.
    if (location_.isEmpty() || entry.cells.size() != cellmap::CellCount) return std::nullopt;
    stampEntry(entry, installer_);
    if (!entry.time.isValid()) entry.time = QDateTime::currentDateTimeUtc();
    if (entry.uuid.isEmpty()) entry.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QElapsedTimer attempt;
    attempt.start();
    const bool resting = !store_ && !resting_.hasExpired();
    Failure failure = reach();
    if (store_) {
        const QDeadlineTimer budget(DeliveryBudgetMs);
        if (deliverQueued(budget, failure)) {
            const SiteRegister::Recorded recorded = store_->record(entry);
            if (recorded.id > 0) return std::nullopt;
            failure = recorded.failure;
        }
        lose(attempt, failure);
    } else if (!resting) {
        lose(attempt, failure);
    }
    // Not taken at once: the entry waits in the local queue, with its identity, to go on later.
    if (queue(entry)) {
        if (std::exchange(toldQueued_, true)) return std::nullopt;
        return RecordNotice{RecordNotice::Queued, std::move(failure)};
    }
    return RecordNotice{RecordNotice::NotRecorded, std::move(failure)};
}

void stampEntry(Entry& entry, const QString& installer)
{
    entry.installer = installer;
    entry.computer = QSysInfo::machineHostName();
    entry.programVersion = QLatin1String(program::Version);
}

} // namespace siteregister

#include "register/RunRecorder.h"

#include <QFileInfo>
#include <QSysInfo>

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
}

RunRecorder::~RunRecorder() = default;

Failure RunRecorder::reach()
{
    if (store_) return {};
    SiteRegister::Opened opened = SiteRegister::open(location_);
    store_ = std::move(opened.store);
    return opened.failure;
}

void RunRecorder::deliverQueued()
{
    if (!queueStore_ && QFileInfo::exists(queue_)) queueStore_ = SiteRegister::open(queue_).store;
    if (!queueStore_ || !store_) return;
    for (const Entry& waiting : queueStore_->undelivered()) {
        if (store_->record(waiting).id <= 0) {
            store_.reset(); // reached again at the next record
            return;
        }
        (void)queueStore_->markDelivered(waiting.id);
    }
}

std::optional<RecordNotice> RunRecorder::notice(RecordNotice::Kind kind, Failure failure)
{
    bool& told = kind == RecordNotice::Queued ? toldQueued_ : toldLost_;
    if (std::exchange(told, true)) return std::nullopt;
    return RecordNotice{kind, std::move(failure)};
}

std::optional<RecordNotice> RunRecorder::record(Entry entry)
{
    // A run that never reached the terminal's cells has nothing to record.
    if (location_.isEmpty() || entry.cells.size() != cellmap::CellCount) return std::nullopt;
    stampEntry(entry, installer_);
    if (!entry.time.isValid()) entry.time = QDateTime::currentDateTimeUtc();
    Failure failure = reach();
    if (store_) {
        if (shared()) deliverQueued();
        if (store_) {
            const SiteRegister::Recorded recorded = store_->record(entry);
            if (recorded.id > 0) return std::nullopt;
            failure = recorded.failure;
            if (shared()) store_.reset(); // a connection lost mid-run is opened anew
        }
    }
    // Out of reach or refusing: a shared register's entry waits in the local queue.
    if (shared() && failure.problem != Problem::NewerSchema) {
        if (!queueStore_) queueStore_ = SiteRegister::open(queue_).store;
        if (queueStore_ && queueStore_->record(entry).id > 0)
            return notice(RecordNotice::Queued, std::move(failure));
    }
    return notice(RecordNotice::NotRecorded, std::move(failure));
}

bool RunRecorder::shared() const
{
    return isSharedLocation(location_);
}

void stampEntry(Entry& entry, const QString& installer)
{
    entry.installer = installer;
    entry.computer = QSysInfo::machineHostName();
    entry.programVersion = QLatin1String(program::Version);
}

} // namespace siteregister

#include "register/RunRecorder.h"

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

RunRecorder::RunRecorder(QString location, QString installer)
    : location_(std::move(location)), installer_(std::move(installer))
{
}

RunRecorder::~RunRecorder() = default;

std::optional<Failure> RunRecorder::record(Entry entry)
{
    // A run that never reached the terminal's cells has nothing to record.
    if (location_.isEmpty() || entry.cells.size() != cellmap::CellCount) return std::nullopt;
    entry.installer = installer_;
    entry.computer = QSysInfo::machineHostName();
    entry.programVersion = QLatin1String(program::Version);
    Failure failure;
    if (!store_) {
        SiteRegister::Opened opened = SiteRegister::open(location_);
        store_ = std::move(opened.store);
        failure = opened.failure;
    }
    if (store_) {
        const SiteRegister::Recorded recorded = store_->record(entry);
        if (recorded.id > 0) return std::nullopt;
        failure = recorded.failure;
    }
    if (std::exchange(told_, true)) return std::nullopt;
    return failure;
}

} // namespace siteregister

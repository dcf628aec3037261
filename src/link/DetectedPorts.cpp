/*
 * Lists serial ports, turns names given by the user into port names, and proposes a port for the
 * first start. Listing goes through one replaceable function shared by the whole process, which
 * starts out as systemPorts. Names are tried against the listed ports before the device folders,
 * and the matching and first-start functions work on a list passed in, so they can run without
 * hardware.
 */
#include "link/DetectedPorts.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#ifdef Q_OS_WIN
#include "link/win/WindowsSerialPorts.h"
#else
#include <QSerialPortInfo>
#endif

#include "base/Messages.h"
#include "link/TComPort.h"

namespace
{

const QString ByIdFolder = QStringLiteral("/dev/serial/by-id");

// Returned by reference so that ScopedPortLister can swap the function in place; the static is set
// to systemPorts on first use.
PortLister& lister()
{
    static PortLister current = systemPorts;
    return current;
}

// Without a slash lastIndexOf gives -1, so mid(0) returns the whole name.
QString lastPart(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

} // namespace

bool DetectedPort::isAdapter() const
{
    const QString name = lastPart(device);
    return !byId.isEmpty() || name.startsWith(QLatin1String("ttyUSB")) ||
           name.startsWith(QLatin1String("ttyACM"));
}

QList<DetectedPort> systemPorts()
{
#ifdef Q_OS_WIN
    // No Qt Serial Port on Windows here: the names the registry lists.
    QList<DetectedPort> ports;
    for (const QString& name : windowsSerialPorts()) {
        DetectedPort port;
        port.device = name;
        ports << port;
    }
    return ports;
#else
    // The by-id links, by the device they point to.
    QHash<QString, QString> byId;
    const QDir links(ByIdFolder);
    // Keyed by the link's resolved target, because the ports below are looked up by their own
    // resolved path. System is in the filter since the links lead to device nodes, not regular
    // files.
    for (const QFileInfo& link : links.entryInfoList(QDir::System | QDir::Files))
        byId.insert(link.canonicalFilePath(), link.absoluteFilePath());
    QList<DetectedPort> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        DetectedPort port;
        port.device = info.systemLocation();
        // A port without a link gets an empty byId, which makes stableName() fall back to the
        // device.
        port.byId = byId.value(QFileInfo(port.device).canonicalFilePath());
        port.description = info.description();
        port.manufacturer = info.manufacturer();
        port.serialNumber = info.serialNumber();
        ports << port;
    }
    return ports;
#endif
}

QList<DetectedPort> detectedPorts()
{
    return lister()();
}

// The old lister is saved before it is replaced. Nested objects must end in reverse order, as each
// one puts back what it found.
ScopedPortLister::ScopedPortLister(PortLister replacement) : before_(lister())
{
    lister() = std::move(replacement);
}

ScopedPortLister::~ScopedPortLister()
{
    lister() = before_;
}

// The result points into the caller's list and is valid only while that list lives unchanged. When
// several ports match, the first in the list wins.
const DetectedPort* findPort(const QList<DetectedPort>& ports, const QString& name)
{
    if (name.isEmpty()) return nullptr;
    for (const DetectedPort& port : ports)
        for (const QString& known : {port.byId, port.device})
            if (!known.isEmpty() && (name == known || name == lastPart(known))) return &port;
    return nullptr;
}

QString portFromName(const QString& name)
{
    if (name.startsWith(u'/') || TComPort::resolveDevice(name) != name) return name;
    // Held in a local because findPort returns a pointer into it.
    const QList<DetectedPort> ports = detectedPorts();
    if (const DetectedPort* port = findPort(ports, name)) return port->stableName();
    for (const QString& folder : {ByIdFolder, QStringLiteral("/dev")}) {
        QString path = QDir(folder).filePath(name);
        if (QFileInfo::exists(path)) return path;
    }
    return name;
}

QString portSummary(const DetectedPort& port)
{
    QStringList about;
    // A manufacturer equal to the description is listed once.
    for (const QString& part : {port.description, port.manufacturer})
        if (!part.isEmpty() && !about.contains(part)) about << part;
    if (!port.serialNumber.isEmpty()) about << texts::DetectedPortSerial.arg(port.serialNumber);
    if (about.isEmpty()) return port.device;
    return port.device + QStringLiteral(" – ") + about.join(QStringLiteral(", "));
}

bool com1HasDevice(const QList<DetectedPort>& ports)
{
    const QString com1 = QStringLiteral("COM1");
    const QString device = TComPort::resolveDevice(com1);
    if (QFileInfo(device).exists() && device != QStringLiteral("/dev/ttyS0")) return true;
    for (const DetectedPort& port : ports)
        if (port.device == device) return true;
    return false;
}

FirstStart firstStartChoice(const QList<DetectedPort>& ports, bool com1Present)
{
    if (com1Present) return {};
    QList<DetectedPort> adapters;
    // Built-in ports do not count: ttyS1 beside a single ttyUSB0 still leaves one adapter, which
    // is taken.
    for (const DetectedPort& port : ports)
        if (port.isAdapter()) adapters << port;
    if (adapters.size() == 1)
        return {adapters[0].stableName(), texts::FirstStartAdapter.arg(portSummary(adapters[0]))};
    if (adapters.size() > 1) return {{}, texts::FirstStartAdapters.arg(adapters.size())};
    return {};
}

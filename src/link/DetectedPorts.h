// The serial ports the system reports (USB adapters, ACM devices, built-in ports), for the port
// menu, the first start and qb7 ports; a test feeds its own list through the lister seam.
#pragma once

#include <QList>
#include <QString>
#include <functional>

struct DetectedPort {
    QString device;       // /dev/ttyUSB0
    QString byId;         // /dev/serial/by-id/usb-...; empty when the system gives none
    QString description;  // "FT232R USB UART"
    QString manufacturer; // "FTDI"
    QString serialNumber; // "A50285BI"

    // The name that finds the same adapter after it is plugged into another socket.
    QString stableName() const { return byId.isEmpty() ? device : byId; }
    // A USB adapter or an ACM device, not a port built into the computer.
    bool isAdapter() const;
};

using PortLister = std::function<QList<DetectedPort>()>;

// QSerialPortInfo's ports with the /dev/serial/by-id links that point to them.
QList<DetectedPort> systemPorts();

// The ports as the program sees them now: the system's, or a test's list.
QList<DetectedPort> detectedPorts();
// Replaces the lister for the object's life.
class ScopedPortLister
{
public:
    explicit ScopedPortLister(PortLister lister);
    ~ScopedPortLister();
    ScopedPortLister(const ScopedPortLister&) = delete;
    ScopedPortLister& operator=(const ScopedPortLister&) = delete;

private:
    PortLister before_;
};

// The detected port whose stable name, by-id link, device, or the last part of either is `name`.
const DetectedPort* findPort(const QList<DetectedPort>& ports, const QString& name);

// What a port name given by the user opens: COM1..COM8 and paths as they are; a detected port's
// short name (ttyUSB0, usb-FTDI_...) as its stable name; otherwise a name in /dev/serial/by-id
// or /dev. Asks the lister only for such a short name.
QString portFromName(const QString& name);

// "/dev/ttyUSB0 – FT232R USB UART, FTDI, nr ser. A50285BI": the menu's and qb7's line of a port.
QString portSummary(const DetectedPort& port);

// Whether COM1 has a device behind it: the COM1 link's target exists, or without a link the
// system reports /dev/ttyS0 as a port (a node alone may have no hardware behind it).
bool com1HasDevice(const QList<DetectedPort>& ports);

// The first start: with no settings file and nothing behind COM1, exactly one adapter is taken
// (port set) and the status says so; several are named in the status, which says where to choose.
struct FirstStart {
    QString port;   // the adapter's stable name, or empty: COM1 stays
    QString status; // empty: nothing to say
};
FirstStart firstStartChoice(const QList<DetectedPort>& ports, bool com1Present);

// Why a serial port would not open, told apart as an installer can act on it: no device, a device
// another program holds (and which one, where the system tells), or one the user may not open.
// Device nodes and lock files: not built on Windows, whose port says its own reasons.
#pragma once

#include <QSerialPort>
#include <QString>

enum class OpenFailure {
    Missing,      // no such device
    Busy,         // another program holds it (a lock file or an exclusive open)
    NoPermission, // the device's mode does not let this user open it
    Other,        // anything else: the system's own words
};

struct OpenDiagnosis {
    OpenFailure failure = OpenFailure::Other;
    QString holder;             // Busy: "minicom (PID 1234)", empty when the system does not say
    QString owner, group, mode; // NoPermission: the device node's owner, group and mode (0660)
    bool groupMayOpen = false;  // NoPermission: joining the group would let the user open it
    QString systemText;         // Other: the serial port's own error text
};

// Looks at the device after QSerialPort failed to open it with `error` (its text `systemText`).
// A PermissionError is QSerialPort's word for a lock held by another program as well as for a
// mode that refuses the user: the lock file and an open(2) of our own tell the two apart.
OpenDiagnosis diagnoseOpenFailure(const QString& device, QSerialPort::SerialPortError error,
                                  const QString& systemText);

// The cause as the status bar and qb7 say it, naming the device.
QString describeOpenFailure(const QString& device, const OpenDiagnosis& diagnosis);

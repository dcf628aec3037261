// qb7 ports: the serial ports the system reports and the device each of COM1..COM8 opens.
#pragma once

#include <QList>
#include <QStringList>

struct DetectedPort;

// The lines qb7 ports prints, for these detected ports and the COMn links in `folder`.
QStringList portsListing(const QList<DetectedPort>& found, const QString& folder);

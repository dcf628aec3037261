// The frame trace an installer sends when a terminal misbehaves: one line per exchange with the
// time since the trace began, the bytes each way in hex and what the exchange meant. The access
// code's characters never reach it.
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include "link/TerminalLink.h"

class FrameTrace
{
public:
    // Creates or empties the file; false (with errorString()) when it cannot be written.
    bool open(const QString& path);
    QString errorString() const { return file_.errorString(); }
    bool isOpen() const { return file_.isOpen(); }
    // Watches the link from now on (the link's one observer).
    void attach(TerminalLink& link);
    // Writes the exchange's line at once, so that a trace survives whatever happens next.
    void record(const ExchangeRecord& exchange);

    // "    1234 ms  > 31 00 05 0D  < 5A 0D  read cell 5 = 0x5A"
    static QString line(qint64 ms, const ExchangeRecord& exchange);

private:
    QFile file_;
    QElapsedTimer clock_;
};

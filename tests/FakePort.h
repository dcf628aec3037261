// A port with no device behind it: it keeps what is written, reads from queued reply bytes with
// no waiting (nothing queued is a read time-out at once), can stop taking bytes, and hangs up as
// a vanished device does: the bytes already there are read, then reads and writes fail.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <algorithm>
#include <cstring>

#include "base/Messages.h"
#include "link/EComPort.h"
#include "link/TComPort.h"

class FakePort : public TComPort
{
public:
    QByteArray written;  // every byte taken, in order
    int opens = 0;       // how many times the port was opened
    int bytesTaken = -1; // when not negative: how many more bytes are taken before writes stall

    void queue(QByteArrayView bytes) { replies_.append(bytes); }
    void hangUp() { gone_ = true; }
    qsizetype unread() const { return replies_.size() - readAt_; }

    void open() override
    {
        if (gone_) throw EComPort("the device has gone");
        open_ = true;
        ++opens;
    }
    void close() override { open_ = false; }
    bool connected() const override { return open_; }

    int read(char* buffer, int count) override
    {
        if (!open_) throw EComPort("read on a closed port");
        const int got = static_cast<int>(std::min<qsizetype>(count, unread()));
        if (got > 0) std::memcpy(buffer, replies_.constData() + readAt_, static_cast<size_t>(got));
        readAt_ += got;
        if (got < count && gone_) fail(texts::PortReadFailed);
        return got;
    }

    int write(const char* buffer, int count) override
    {
        if (!open_) throw EComPort("write on a closed port");
        if (gone_) fail(texts::PortWriteFailed);
        const int taken = bytesTaken < 0 ? count : std::min(count, bytesTaken);
        if (bytesTaken >= 0) bytesTaken -= taken;
        written.append(buffer, taken);
        return taken;
    }

private:
    QByteArray replies_;
    qsizetype readAt_ = 0;
    bool open_ = false;
    bool gone_ = false;
};

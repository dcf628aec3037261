// The terminal link fed any reply bytes: the terminal's side of a pseudo-terminal plays the input
// while the real port, link and session run a short script of exchanges. No crash, no hang, and
// every result is one the callers know (a byte, a time-out, a refusal, a port failure).
#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "FuzzApp.h"
#include "image/CellAccess.h"
#include "image/ConfigImage.h"
#include "link/ConnectFrame.h"
#include "link/EComPort.h"
#include "link/TerminalSession.h"

namespace
{

// Bytes that are there come at once; a missing one must not cost the fuzzer a whole second.
constexpr int ReadTimeoutMs = 2;
constexpr std::size_t MostReplyBytes = 2048; // well within a pseudo-terminal's buffer

// The terminal's side of a fresh pseudo-terminal.
struct Line {
    int master = -1;
    QString slave;

    Line()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) std::abort();
        termios tio{};
        tcgetattr(master, &tio);
        cfmakeraw(&tio);
        tcsetattr(master, TCSANOW, &tio);
        slave = QString::fromLocal8Bit(ptsname(master));
    }
    ~Line() { hangUp(); }
    void hangUp()
    {
        if (master >= 0) close(master);
        master = -1;
    }
    void play(const std::uint8_t* data, std::size_t size) const
    {
        if (size > 0 && write(master, data, size) != static_cast<ssize_t>(size)) std::abort();
    }
};

void checkReply(const FrameReply& reply, std::size_t most)
{
    if (reply.bytes.size() > most) std::abort();
    for (const int b : reply.bytes)
        if (b < -1 || b > 255) std::abort();
}

enum Op { ReadCell, WriteCell, AccessCode, Recovery, Version, Connect, Disconnect, Last };

void run(TerminalSession& session, Line& line, std::uint8_t op)
{
    const int address = (op >> 3) * 33; // 0..1023
    switch (op & 7) {
    case ReadCell: {
        const int value = readCell(address);
        if (value < -2 || value > 255) std::abort();
        if (value >= 0 && configImage().cell(address) != value) std::abort();
        break;
    }
    case WriteCell: {
        const int result = writeCell(address, op);
        if (result != 0 && result != -1 && result != -2) std::abort();
        break;
    }
    case AccessCode:
        if (const int r = session.sendAccessCode(QStringLiteral("24680")); r != 0 && r != -1)
            std::abort();
        break;
    case Recovery:
        checkReply(session.link.exchange(frames::Frame::Recovery), 1);
        break;
    case Version: {
        const FrameReply reply = session.link.exchange(frames::Frame::Version);
        checkReply(reply, frames::VersionLength + 1);
        break;
    }
    case Connect: {
        const QByteArray frame = buildConnectFrame(
            QStringLiteral("5678"), QStringLiteral("601234567"), QStringLiteral("192.168.  1. 20"));
        if (frame.size() != frames::ConnectFrameLength) std::abort();
        (void)sendConnectFrame(session.link, frame);
        break;
    }
    case Disconnect:
        (void)sendDisconnectFrame(session.link);
        break;
    case Last:
        // The end of programming waits 100 ms after an accepted status: rarely, on purpose.
        if (op & 8)
            checkReply(session.link.exchange(frames::Frame::EndOfProgramming), 2);
        else
            line.hangUp();
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startHeadlessApp();
    return 0;
}

// Input: the number of exchanges (low 3 bits, plus one), one byte per exchange, then every byte
// the terminal sends.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::size_t count = std::min<std::size_t>((data[0] & 7) + 1, size - 1);
    const std::uint8_t* ops = data + 1;
    const std::uint8_t* reply = ops + count;
    const std::size_t replySize = std::min(size - 1 - count, MostReplyBytes);

    Line line;
    TerminalSession session;
    session.ComPort1.setPort(line.slave);
    session.ComPort1.setReadTimeout(ReadTimeoutMs);
    ScopedCellTerminal cells(session.link);
    setImageMode(false);
    try {
        session.openLink();
    } catch (const EComPort&) {
        std::abort(); // a fresh pseudo-terminal always opens
    }
    line.play(reply, replySize);
    for (std::size_t i = 0; i < count; ++i) {
        try {
            run(session, line, ops[i]);
        } catch (const EComPort&) {
            // The line went away: the port is closed and the login with it.
            if (session.ComPort1.connected() || session.terminalLoginOpen) std::abort();
        }
    }
    return 0;
}

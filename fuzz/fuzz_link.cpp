// The terminal link fed any reply bytes through a port with no device behind it: the link, the
// session's code frame, cell access and the connect frames run a short script of exchanges while
// the input plays the terminal. No crash, no hang, every frame goes out whole, and every result
// is one the callers know (a byte, a time-out, a refusal, a port failure).
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "FakePort.h"
#include "FuzzApp.h"
#include "image/CellPort.h"
#include "image/ConfigImage.h"
#include "link/ConnectFrame.h"
#include "link/EComPort.h"
#include "link/TerminalSession.h"

namespace
{

using frames::Frame;

void checkReply(const FrameReply& reply, std::size_t most)
{
    if (reply.bytes.size() > most) std::abort();
    for (const int b : reply.bytes)
        if (b < -1 || b > 255) std::abort();
}

enum Op { ReadCell, WriteCell, AccessCode, Recovery, Version, Connect, Disconnect, Last };

// The frame an op sends, for the check that it leaves whole.
Frame frameOf(std::uint8_t op)
{
    static constexpr Frame sent[] = {
        Frame::ReadCell, Frame::WriteCell,     Frame::AccessCode,       Frame::Recovery,
        Frame::Version,  Frame::RemoteConnect, Frame::RemoteDisconnect, Frame::EndOfProgramming};
    return sent[op & 7];
}

// The link pauses only as long as some frame of the table says.
void checkPause(int ms)
{
    for (const frames::FrameRow& row : frames::Table)
        if (ms == row.pauseMs || ms == row.afterAcceptPauseMs) return;
    std::abort();
}

void run(TerminalSession& session, FakePort& port, TerminalPort& cells, std::uint8_t op)
{
    const int address = (op >> 3) * 33; // 0..1023
    switch (op & 7) {
    case ReadCell: {
        const int value = cells.read(address);
        if (value < -2 || value > 255) std::abort();
        if (value >= 0 && cells.image().cell(address) != value) std::abort();
        break;
    }
    case WriteCell: {
        const int result = cells.write(address, op);
        if (result != 0 && result != -1 && result != -2) std::abort();
        break;
    }
    case AccessCode:
        if (const int r = session.sendAccessCode(QStringLiteral("24680")); r != 0 && r != -1)
            std::abort();
        break;
    case Recovery:
        checkReply(session.link.exchange(Frame::Recovery), 1);
        break;
    case Version:
        checkReply(session.link.exchange(Frame::Version), frames::VersionLength + 1);
        break;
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
        if (op & 8)
            checkReply(session.link.exchange(Frame::EndOfProgramming), 2);
        else
            port.hangUp();
        break;
    }
}

bool sendsFrame(std::uint8_t op)
{
    return (op & 7) != Last || (op & 8);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startHeadlessApp();
    return 0;
}

// Input: the number of exchanges (low 3 bits, plus one) and how many bytes the port takes before
// its writes stall (high 5 bits: 0 never, n: n - 1 bytes), one byte per exchange, then every
// byte the terminal sends.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::size_t count = std::min<std::size_t>((data[0] & 7) + 1, size - 1);
    const int stall = data[0] >> 3;
    const std::uint8_t* ops = data + 1;
    const std::uint8_t* reply = ops + count;
    const std::size_t replySize = size - 1 - count;

    FakePort port;
    TerminalSession session;
    bool failed = false;
    port.setFailureListener([&failed] { failed = true; });
    session.link.setPauseHook(checkPause);
    ConfigImage image;
    TerminalPort cells(session.link, image);
    session.link.open(port);
    if (stall > 0) port.bytesTaken = stall - 1;
    port.queue(QByteArrayView(reply, static_cast<qsizetype>(replySize)));
    bool hungUp = false;
    for (std::size_t i = 0; i < count; ++i) {
        const qsizetype before = port.written.size();
        const bool whole = port.bytesTaken < 0 && !hungUp;
        try {
            run(session, port, cells, ops[i]);
        } catch (const EComPort&) {
            // The line went away: the port is closed, and its failure was reported first.
            if (!hungUp || port.connected() || !failed) std::abort();
            continue;
        }
        if ((ops[i] & 7) == Last && !(ops[i] & 8)) hungUp = true;
        if (whole && sendsFrame(ops[i])) {
            const Frame frame = frameOf(ops[i]);
            const std::uint8_t lead = frames::entry(frame).lead;
            if (port.written.size() - before != frames::wireLength(frame)) std::abort();
            if (lead && static_cast<std::uint8_t>(port.written[before]) != lead) std::abort();
            if (port.written.back() != frames::CR) std::abort();
        }
    }
    return 0;
}

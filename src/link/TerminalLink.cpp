#include "link/TerminalLink.h"

#include <QLocale>
#include <chrono>
#include <thread>

#include "base/Messages.h"
#include "link/EComPort.h"
#include "link/TComPort.h"

using frames::Frame;

TerminalLink::~TerminalLink()
{
    // Otherwise a port that outlives the link would call forget() on a destroyed object.
    if (linkPort_) linkPort_->link_ = nullptr;
}

void TerminalLink::open(TComPort& port)
{
    if (port.connected()) port.close();
    port.open();
    attach(port);
}

void TerminalLink::attach(TComPort& port)
{
    // Both former partners are let go first, so that a link has one port and a port one link.
    if (linkPort_ && linkPort_ != &port) linkPort_->link_ = nullptr;
    if (port.link_ && port.link_ != this) port.link_->linkPort_ = nullptr;
    linkPort_ = &port;
    port.link_ = this;
}

void TerminalLink::forget(const TComPort& port)
{
    if (linkPort_ != &port) return;
    linkPort_->link_ = nullptr;
    linkPort_ = nullptr;
}

TComPort& TerminalLink::port() const
{
    if (!linkPort_) throw EComPort("the terminal link has no open port");
    return *linkPort_;
}

int TerminalLink::sendByte(int value)
{
    const char byte = static_cast<char>(value & 0xFF);
    return port().write(&byte, 1) == 1 ? 0 : -1;
}

int TerminalLink::receiveByte()
{
    char byte = 0;
    return port().read(&byte, 1) == 1 ? static_cast<unsigned char>(byte) : -1;
}

void TerminalLink::pause(int ms)
{
    if (ms <= 0) return;
    if (pauseHook_) {
        pauseHook_(ms);
        return;
    }
    // A long pause lets the window breathe in slices; the cell frames' short one is one sleep.
    constexpr int Slice = 10;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // With the hook set, a 25 ms pause sleeps 10, 10 and then the last 5, running the hook after
    // each of the first two. The end is fixed beforehand, so time spent in the hook counts towards
    // the pause.
    if (betweenExchanges_ && ms > 2 * Slice) {
        while (std::chrono::steady_clock::now() + std::chrono::milliseconds(Slice) < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(Slice));
            betweenExchanges_();
        }
    }
    std::this_thread::sleep_until(end);
#ifdef Q_OS_WIN
    // Windows sleeps whole milliseconds, cut short (4.9 ms is 4): sleep again until the end.
    while (std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_until(end);
#endif
}

void TerminalLink::beginWaiting()
{
    // Only the step from 0 to 1 is told, and in endWaiting() the step back to 0, so each call
    // needs its matching endWaiting().
    if (waiting_++ == 0 && waitingListener_) waitingListener_(true);
}

void TerminalLink::endWaiting()
{
    if (--waiting_ == 0 && waitingListener_) waitingListener_(false);
}

void TerminalLink::beginCommand()
{
    onWire_ = {};
    framesDone_ = 0;
    if (linkPort_ && linkPort_->connected()) linkPort_->discardInput();
}

void TerminalLink::checkRunTime(std::chrono::steady_clock::time_point exchangeStarted)
{
    using namespace std::chrono;
    const auto spent = onWire_ + (steady_clock::now() - exchangeStarted);
    if (spent <= runSlack_ + frameAllowance_ * framesDone_) return;
    TComPort& failing = port();
    // Written as the message's language writes a fraction: "61,0".
    const QString seconds =
        QLocale(QLocale::Polish).toString(duration<double>(spent).count(), 'f', 1);
    failing.failInUse(texts::LinkTooSlow.arg(failing.port()).arg(framesDone_).arg(seconds));
}

FrameReply TerminalLink::exchange(Frame frame, QByteArrayView args)
{
    ExchangeRecord done{frame, {}, {}, {}};
    const auto started = std::chrono::steady_clock::now();
    try {
        transfer(frame, args, done);
    } catch (const EComPort& e) {
        done.portFailure = QString::fromUtf8(e.what());
        if (observer_) observer_(done);
        throw;
    }
    onWire_ += std::chrono::steady_clock::now() - started;
    ++framesDone_;
    if (observer_) observer_(done);
    return std::move(done.reply);
}

void TerminalLink::transfer(Frame frame, QByteArrayView args, ExchangeRecord& done)
{
    const frames::FrameRow& row = frames::entry(frame);
    FrameReply& reply = done.reply;
    const auto started = std::chrono::steady_clock::now();
    auto send = [&](int byte) {
        checkRunTime(started);
        if (observer_) done.sent.append(static_cast<char>(byte));
        return sendByte(byte);
    };
    auto receive = [&] {
        checkRunTime(started);
        return receiveByte();
    };
    if (row.lead) send(row.lead);
    for (int i = 0; i < row.argBytes; ++i) {
        const int byte = i < args.size() ? static_cast<unsigned char>(args[i]) : 0;
        if (send(byte) != 0 && row.stopOnFailedSend) {
            reply.sent = false;
            return;
        }
    }
    send(frames::CR);
    pause(row.pauseMs);
    for (int i = 0; i < row.replyBytes; ++i) {
        reply.bytes.push_back(receive());
        if (row.stopAtSilence && reply.bytes.back() < 0) break;
    }
    if (row.afterAcceptBytes > 0 && reply.at(0) == frames::StatusAccepted) {
        pause(row.afterAcceptPauseMs);
        for (int i = 0; i < row.afterAcceptBytes; ++i)
            reply.bytes.push_back(receive());
    }
    if (betweenExchanges_) betweenExchanges_();
}

int TerminalLink::readCellExchange(int address, int& value)
{
    const char args[] = {static_cast<char>((address >> 8) & 0xFF),
                         static_cast<char>(address & 0xFF)};
    const FrameReply reply = exchange(Frame::ReadCell, QByteArrayView(args, sizeof args));
    // The value comes first and the status second: a reply cut off after one byte gives a value
    // with status -1.
    value = reply.at(0);
    return reply.at(1);
}

int TerminalLink::writeCellExchange(int address, int value)
{
    const char args[] = {static_cast<char>((address >> 8) & 0xFF),
                         static_cast<char>(address & 0xFF), static_cast<char>(value & 0xFF)};
    return exchange(Frame::WriteCell, QByteArrayView(args, sizeof args)).at(0);
}

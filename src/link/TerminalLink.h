// The byte primitives to the terminal and the frame exchanges built from the frame table.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <chrono>
#include <functional>
#include <vector>

#include "link/Frames.h"

class TComPort;

// The bytes that came back for one frame; -1 stands for a byte that did not arrive in time.
struct FrameReply {
    bool sent = true; // false when a frame that stops on a failed send gave up
    std::vector<int> bytes;
    int at(std::size_t i) const { return i < bytes.size() ? bytes[i] : -1; }
};

// One exchange as it went over the wire, for whoever watches the link (the frame trace).
struct ExchangeRecord {
    frames::Frame frame;
    QByteArray sent; // every byte handed to the port, CR included
    FrameReply reply;
    QString portFailure; // the port failed during the exchange: why
};
using ExchangeObserver = std::function<void(const ExchangeRecord&)>;

class TerminalLink
{
public:
    TerminalLink() = default;
    ~TerminalLink();
    TerminalLink(const TerminalLink&) = delete;
    TerminalLink& operator=(const TerminalLink&) = delete;

    // Close the port if open, open it, and make it the link's port.
    void open(TComPort& port);
    TComPort* linkPort() const { return linkPort_; }
    // A port that goes away stops being the link's port (its destructor calls this).
    void forget(const TComPort& port);

    int sendByte(int value); // 0, or -1 when not taken within the write time-out
    int receiveByte();       // 0..255, or -1 when nothing came within the read time-out

    // Sends one frame of the table with its arguments, waits its pause, reads its reply.
    FrameReply exchange(frames::Frame frame, QByteArrayView args = {});

    // Status byte of a read-cell exchange (-1 when none), the value through `value`.
    int readCellExchange(int address, int& value);
    int writeCellExchange(int address, int value);

    // The fixed pause of a frame; sleeps, and in a long one lets the hook below run.
    void pause(int ms);

    // Runs after every exchange: the window lets its painting and the window system's events
    // through there during a long run, never the user's input.
    void setBetweenExchanges(std::function<void()> hook) { betweenExchanges_ = std::move(hook); }
    const std::function<void()>& betweenExchanges() const { return betweenExchanges_; }
    // Sees every exchange once it is over; watching changes nothing on the wire.
    void setExchangeObserver(ExchangeObserver observer) { observer_ = std::move(observer); }

    // Told when the program starts waiting for the terminal to answer (true) and when it stops
    // (false): the login, the version request, a remote connect or disconnect. Nested waits are
    // told once. The window shows a connecting state meanwhile.
    void setWaitingListener(std::function<void(bool waiting)> listener)
    {
        waitingListener_ = std::move(listener);
    }
    void beginWaiting();
    void endWaiting();

    // Over a port with no wire behind it no time needs to pass: the hook is told each pause
    // instead of sleeping it. Unset, every pause is slept.
    void setPauseHook(std::function<void(int ms)> hook) { pauseHook_ = std::move(hook); }

    // A command begins talking to the terminal: stale input is dropped and the command's time
    // on the wire starts from nothing.
    void beginCommand();
    // How long a command's exchanges may take together: the slack plus the allowance for each
    // frame done. Past it the link is too slow to finish in any useful time (a server trickling
    // its bytes) and the command ends with a port failure. A normal frame takes some
    // milliseconds, a slow link's under a second; the time between exchanges (a dialog, the
    // user) is not counted.
    static constexpr std::chrono::milliseconds DefaultRunSlack{30000};
    static constexpr std::chrono::milliseconds DefaultFrameAllowance{1000};
    void setRunAllowance(std::chrono::milliseconds slack, std::chrono::milliseconds perFrame)
    {
        runSlack_ = slack;
        frameAllowance_ = perFrame;
    }

private:
    TComPort& port() const;
    void attach(TComPort& port);
    void transfer(frames::Frame frame, QByteArrayView args, ExchangeRecord& done);
    // Raises the port's failure when the command has spent more than its allowance on the wire.
    void checkRunTime(std::chrono::steady_clock::time_point exchangeStarted);

    TComPort* linkPort_ = nullptr;
    std::function<void()> betweenExchanges_;
    ExchangeObserver observer_;
    std::function<void(int ms)> pauseHook_;
    std::function<void(bool)> waitingListener_;
    int waiting_ = 0;
    std::chrono::milliseconds runSlack_ = DefaultRunSlack;
    std::chrono::milliseconds frameAllowance_ = DefaultFrameAllowance;
    std::chrono::steady_clock::duration onWire_{}; // this command's exchanges, so far
    int framesDone_ = 0;                           // this command's
};

// The program waits for the terminal for this object's life (see setWaitingListener).
class TerminalWait
{
public:
    explicit TerminalWait(TerminalLink& link) : link_(link) { link_.beginWaiting(); }
    ~TerminalWait() { link_.endWaiting(); }
    TerminalWait(const TerminalWait&) = delete;
    TerminalWait& operator=(const TerminalWait&) = delete;

private:
    TerminalLink& link_;
};

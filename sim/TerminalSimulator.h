// The simulated terminal on a pseudo-terminal: answers the program's port from its own thread.
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "sim/SimTerminal.h"

namespace sim
{

struct SimulatorOptions {
    // Every byte in either direction takes its wire time at 19200 baud, 8E1 (11 bits).
    bool pacing = false;
    // A line quiet this long settles an incomplete frame.
    int interByteGapMs = 100;
};

class TerminalSimulator
{
public:
    static constexpr std::chrono::nanoseconds ByteTime{11 * 1'000'000'000LL / 19200};

    // Opens the pseudo-terminal and starts answering; throws std::runtime_error when the system
    // gives no pseudo-terminal.
    explicit TerminalSimulator(Unit local, SimulatorOptions options = {});
    ~TerminalSimulator();
    TerminalSimulator(const TerminalSimulator&) = delete;
    TerminalSimulator& operator=(const TerminalSimulator&) = delete;

    // The device the program opens as its port (/dev/pts/N).
    QString slavePath() const { return slavePath_; }
    // The terminal's side of the pseudo-terminal, whose line settings the program's port set.
    int masterFd() const { return master_; }
    // Stops answering and closes the pseudo-terminal; the destructor does it too.
    void stop();
    // True once the simulator has dropped the line (hang-up fault).
    bool hungUp() const { return hungUp_; }

    // Everything below may be called from any thread while the simulator runs.

    // Runs f on the terminal's state machine under the simulator's lock.
    template <class F> auto withTerminal(F&& f)
    {
        std::lock_guard lock(mutex_);
        return f(terminal_);
    }

    int cell(int address) const;
    void setCell(int address, int value);
    Cells cells() const;
    int remoteCell(int address) const; // -1 without a remote terminal
    void setRemoteCell(int address, int value);
    void setRemote(std::optional<RemoteTerminal> remote);

    void setFaults(const Faults& faults);
    void setPacing(bool on);
    bool loggedIn() const;
    bool relaying() const;

    // Every byte that came from the program, in order.
    QByteArray received() const;
    void clearReceived();
    int frameCount(frames::Frame frame) const;
    int garbageCount() const;

    // Called on the simulator's thread for every frame, before its reply goes out.
    void setObserver(std::function<void(const FrameAnswer&)> observer);

private:
    using Clock = std::chrono::steady_clock;

    void open();
    void closeAll();
    void run();
    bool take(const std::uint8_t* bytes, int count);
    bool answer(const FrameAnswer& exchange);
    bool sleepUntil(Clock::time_point deadline);
    void hangUp();

    mutable std::mutex mutex_;
    SimTerminal terminal_;
    QByteArray received_;
    std::function<void(const FrameAnswer&)> observer_;
    bool pacing_;

    const int interByteGapMs_;
    QString slavePath_;
    int master_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> hungUp_{false};
    Clock::time_point rxWire_{};
    Clock::time_point lastByte_{};
    std::thread thread_;
};

} // namespace sim

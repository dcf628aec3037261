/*
 * Runs a SimTerminal behind a pseudo-terminal: a worker thread polls the master side, feeds
 * incoming bytes one at a time to the state machine and writes back its answers. run() hands what
 * it read to take(), which passes completed frames to answer(); a line gone quiet reaches answer()
 * through lineIdle(). mutex_ guards the state machine, the byte record, the observer and the
 * pacing flag, and is released before sleeping, writing or calling the observer. A false return
 * from sleepUntil(), take() or answer() travels up and ends the thread.
 */
#include "sim/TerminalSimulator.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <termios.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace sim
{

namespace
{

// With no program on the slave side the master reports a hang-up at once, again and again.
constexpr auto NoSlaveRetry = std::chrono::milliseconds(3);

[[noreturn]] void failSystem(const char* what)
{
    throw std::runtime_error(std::string("pseudo-terminal: ") + what + ": " + std::strerror(errno));
}

// No echo, no CR/LF translation, no flow control: every byte passes as it is.
void makeRaw(int fd)
{
    termios tio{};
    if (tcgetattr(fd, &tio) != 0) return;
    cfmakeraw(&tio);
    cfsetspeed(&tio, B19200);
    tcsetattr(fd, TCSANOW, &tio);
}

} // namespace

TerminalSimulator::TerminalSimulator(Unit local, SimulatorOptions options)
    : terminal_(std::move(local)), pacing_(options.pacing), interByteGapMs_(options.interByteGapMs)
{
    // The destructor does not run when a constructor throws, so descriptors opened before the
    // failure are closed here. The thread starts last because it uses them at once.
    try {
        open();
    } catch (...) {
        closeAll();
        throw;
    }
    thread_ = std::thread([this] { run(); });
}

TerminalSimulator::~TerminalSimulator()
{
    stop();
}

void TerminalSimulator::open()
{
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0) failSystem("open");
    if (grantpt(master_) != 0 || unlockpt(master_) != 0) failSystem("unlock");
    char name[128];
    if (ptsname_r(master_, name, sizeof name) != 0) failSystem("name");
    slavePath_ = QString::fromLocal8Bit(name);
    makeRaw(master_);
    // The slave side's settings outlive this short open; the program's port sets its own too.
    const int slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0) failSystem("open slave");
    makeRaw(slave);
    ::close(slave);
    // Non-blocking, so that a reply to a program that stopped reading never stalls the thread.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    int wake[2];
    if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) failSystem("pipe");
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];
}

void TerminalSimulator::stop()
{
    if (thread_.joinable()) {
        // Set before the write, so a thread woken by the pipe finds the flag up. The byte is not
        // read back: the pipe stays readable and later waits return at once too. Not callable from
        // the observer, as a thread cannot join itself.
        stopping_ = true;
        const char byte = 0;
        [[maybe_unused]] const ssize_t n = ::write(wakeWrite_, &byte, 1);
        thread_.join();
    }
    closeAll();
}

void TerminalSimulator::closeAll()
{
    // The -1 marks make a second call harmless, as when the destructor follows an explicit stop().
    for (int* fd : {&master_, &wakeRead_, &wakeWrite_}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

// Waits, but returns false at once when the simulator is being stopped.
bool TerminalSimulator::sleepUntil(Clock::time_point deadline)
{
    // The time left is worked out again on each pass, so a signal or an early wake-up only leads
    // to another wait. ppoll takes nanoseconds; a byte time of about 573 µs would be lost in
    // poll's whole milliseconds.
    while (!stopping_) {
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero()) return true;
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
        const timespec timeout{static_cast<time_t>(ns / 1'000'000'000),
                               static_cast<long>(ns % 1'000'000'000)};
        pollfd wake{wakeRead_, POLLIN, 0};
        if (ppoll(&wake, 1, &timeout, nullptr) > 0) return false;
    }
    return false;
}

void TerminalSimulator::run()
{
#ifdef __linux__
    // The wire's pacing needs sleeps far shorter than the default timer slack allows for.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
    const auto gap = std::chrono::milliseconds(interByteGapMs_);
    std::uint8_t buffer[256];
    while (!stopping_) {
        bool pending = false;
        {
            std::lock_guard lock(mutex_);
            pending = terminal_.framePending();
        }
        int timeoutMs = -1;
        // With a 100 ms gap and the last byte 30 ms ago the wait is 70 ms. Rounding up avoids
        // waking with a fraction still to go, and the floor of 0 matters because poll takes a
        // negative time-out as "wait for ever", which is meant only when no frame is pending.
        if (pending) {
            const auto left = lastByte_ + gap - Clock::now();
            timeoutMs = std::max<int>(
                0, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count()));
        }
        pollfd fds[2] = {{master_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        const int ready = ::poll(fds, 2, timeoutMs);
        if (ready < 0 && errno != EINTR) return;
        if (ready < 0 || fds[1].revents != 0) continue; // stopping_ ends the loop
        if (ready == 0) {
            std::optional<FrameAnswer> settled;
            {
                std::lock_guard lock(mutex_);
                settled = terminal_.lineIdle();
            }
            if (settled && !answer(*settled)) return;
            continue;
        }
        if (fds[0].revents & POLLNVAL) return;
        // Tried even if a hang-up is reported too, so bytes written just before the program closed
        // its port are still taken.
        if (fds[0].revents & POLLIN) {
            const ssize_t got = ::read(master_, buffer, sizeof buffer);
            if (got > 0) {
                if (!take(buffer, static_cast<int>(got))) return;
                continue;
            }
            if (got < 0 && errno == EAGAIN) continue;
        }
        // The program has no port open on the slave side.
        if (!sleepUntil(Clock::now() + NoSlaveRetry)) return;
    }
}

// Bytes from the line: each reaches the terminal after its wire time when pacing.
bool TerminalSimulator::take(const std::uint8_t* bytes, int count)
{
    const auto arrived = Clock::now();
    bool pacing = false;
    {
        std::lock_guard lock(mutex_);
        received_.append(reinterpret_cast<const char*>(bytes), count);
        pacing = pacing_;
    }
    for (int i = 0; i < count; ++i) {
        if (pacing) {
            // rxWire_ lives across calls, so a burst is spread out: three bytes read together at
            // time t are fed at about t+573, t+1146 and t+1719 µs. After a pause the count starts
            // afresh from the arrival.
            rxWire_ = std::max(rxWire_, arrived) + ByteTime;
            if (!sleepUntil(rxWire_)) return false;
        }
        std::optional<FrameAnswer> exchange;
        {
            std::lock_guard lock(mutex_);
            exchange = terminal_.feed(bytes[i]);
        }
        lastByte_ = Clock::now();
        if (exchange && !answer(*exchange)) return false;
    }
    return true;
}

// Sends the reply; false when the simulator stops or hangs up meanwhile.
bool TerminalSimulator::answer(const FrameAnswer& exchange)
{
    std::function<void(const FrameAnswer&)> observer;
    bool pacing = false;
    {
        std::lock_guard lock(mutex_);
        // Copied so that it runs without the lock: the observer may then call cell() or other
        // locking methods, which would deadlock on this non-recursive mutex otherwise.
        observer = observer_;
        pacing = pacing_;
    }
    if (observer) observer(exchange);
    if (exchange.hangUp) {
        hangUp();
        return false;
    }
    auto wire = Clock::now();
    for (const ReplyPart& part : exchange.reply) {
        if (part.delayMs > 0) {
            // Counting from the later of the plan and the present keeps the full delay after an
            // overslept byte. It applies with pacing off as well.
            wire = std::max(wire, Clock::now()) + std::chrono::milliseconds(part.delayMs);
            if (!sleepUntil(wire)) return false;
        }
        for (std::uint8_t byte : part.bytes) {
            if (pacing) {
                wire = std::max(wire, Clock::now()) + ByteTime;
                if (!sleepUntil(wire)) return false;
            }
            // A byte nobody takes is lost, as on a wire with no listener.
            [[maybe_unused]] const ssize_t n = ::write(master_, &byte, 1);
        }
    }
    return true;
}

void TerminalSimulator::hangUp()
{
    ::close(master_);
    // Forgotten at once, so that closeAll() does not close a number the system may have given to
    // another file. The flag goes up last: whoever sees it finds the line already dropped.
    master_ = -1;
    hungUp_ = true;
}

int TerminalSimulator::cell(int address) const
{
    std::lock_guard lock(mutex_);
    // at() throws std::out_of_range for a bad address; a negative one becomes a huge index and
    // throws as well.
    return terminal_.local().cells.at(static_cast<std::size_t>(address));
}

void TerminalSimulator::setCell(int address, int value)
{
    std::lock_guard lock(mutex_);
    terminal_.local().cells.at(static_cast<std::size_t>(address)) =
        static_cast<std::uint8_t>(value & 0xFF);
}

Cells TerminalSimulator::cells() const
{
    std::lock_guard lock(mutex_);
    return terminal_.local().cells;
}

int TerminalSimulator::remoteCell(int address) const
{
    std::lock_guard lock(mutex_);
    const auto& remote = terminal_.remote();
    // Cells hold 0 to 255, so -1 cannot be mistaken for a value.
    return remote ? remote->unit.cells.at(static_cast<std::size_t>(address)) : -1;
}

void TerminalSimulator::setRemoteCell(int address, int value)
{
    std::lock_guard lock(mutex_);
    // Without a remote terminal the value is silently dropped.
    if (auto& remote = terminal_.remote())
        remote->unit.cells.at(static_cast<std::size_t>(address)) =
            static_cast<std::uint8_t>(value & 0xFF);
}

void TerminalSimulator::setRemote(std::optional<RemoteTerminal> remote)
{
    std::lock_guard lock(mutex_);
    terminal_.remote() = std::move(remote);
}

void TerminalSimulator::setFaults(const Faults& faults)
{
    std::lock_guard lock(mutex_);
    terminal_.setFaults(faults);
}

void TerminalSimulator::setPacing(bool on)
{
    std::lock_guard lock(mutex_);
    // take() and answer() copy the flag when they start, so a change applies from the next read or
    // reply.
    pacing_ = on;
}

bool TerminalSimulator::loggedIn() const
{
    std::lock_guard lock(mutex_);
    return terminal_.loggedIn();
}

bool TerminalSimulator::relaying() const
{
    std::lock_guard lock(mutex_);
    return terminal_.relaying();
}

QByteArray TerminalSimulator::received() const
{
    std::lock_guard lock(mutex_);
    return received_;
}

void TerminalSimulator::clearReceived()
{
    std::lock_guard lock(mutex_);
    // Clears the record alone; a partly received frame stays pending in the state machine.
    received_.clear();
}

int TerminalSimulator::frameCount(frames::Frame frame) const
{
    std::lock_guard lock(mutex_);
    return terminal_.frameCount(frame);
}

int TerminalSimulator::garbageCount() const
{
    std::lock_guard lock(mutex_);
    return terminal_.garbageCount();
}

void TerminalSimulator::setObserver(std::function<void(const FrameAnswer&)> observer)
{
    std::lock_guard lock(mutex_);
    // A call already under way keeps its own copy, so the old observer may still be running when
    // this returns. An empty function turns observing off.
    observer_ = std::move(observer);
}

} // namespace sim

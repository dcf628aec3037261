// The simulated terminal's protocol as a pure state machine: bytes in, frames and answers out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "image/CellMap.h"
#include "link/Frames.h"

namespace sim
{

using Bytes = std::vector<std::uint8_t>;
using Cells = std::array<std::uint8_t, cellmap::CellCount>;

inline constexpr const char* DefaultVersion = "21407"; // shown by the program as v.2.14 w.07

// One terminal: its configuration memory and the five characters it gives as its version.
struct Unit {
    Cells cells{};
    std::string version = DefaultVersion;
};

// A terminal reachable through the local one, and what a connect frame must name to reach it.
struct RemoteTerminal {
    Unit unit;
    std::string objectNumber;         // up to four characters, as typed in the connect dialog
    std::string phone;                // up to nine digits
    std::array<std::uint8_t, 4> ip{}; // the object's IPv4 address
};

// Misbehaviour on demand, for tests of the program's failure paths.
struct Faults {
    bool silent = false;        // frames are taken but nothing is done and nothing answered
    std::set<int> refusedCells; // read and write frames of these cells are answered 14
    std::set<int> alteredCells; // writes to these cells are accepted but keep the value's bits
                                // inverted, as a worn cell might
    int lateStatusMs = 0;       // the status byte of cell frames comes this much later
    bool garbage = false;       // every frame is answered with junk of the reply's length
    int hangUpAfterFrames = -1; // answer this many more frames, then hang up on the next one
};

// A run of reply bytes sent after a delay counted from the previous run.
struct ReplyPart {
    int delayMs = 0;
    Bytes bytes;
};

// One frame as the terminal took it, and what it does about it.
struct FrameAnswer {
    std::optional<frames::Frame> frame; // none: garbage, dropped without a reply
    Bytes received;                     // the frame's bytes, closing byte included
    bool remote = false;                // answered by the remote terminal
    std::vector<ReplyPart> reply;
    bool hangUp = false; // the line is to be dropped instead of answering

    Bytes replyBytes() const; // all reply parts, delays left out
};

class SimTerminal
{
public:
    explicit SimTerminal(Unit local = {});

    // One byte from the line; the frame and its answer when it completed one (or made one garbage).
    std::optional<FrameAnswer> feed(std::uint8_t byte);
    // The line went quiet while a frame was incomplete: settle it (see the .cpp).
    std::optional<FrameAnswer> lineIdle();
    bool framePending() const { return !pending_.empty(); }

    bool loggedIn() const { return loggedIn_; }
    bool relaying() const { return relaying_; }
    // Back to the state after power-on: not logged in, no remote terminal, no partial frame.
    void reset();

    Unit& local() { return local_; }
    const Unit& local() const { return local_; }
    // The configured remote terminal, if any.
    std::optional<RemoteTerminal>& remote() { return remote_; }
    const std::optional<RemoteTerminal>& remote() const { return remote_; }

    // Setting faults restarts the hang-up count.
    void setFaults(const Faults& faults);
    const Faults& faults() const { return faults_; }

    int frameCount(frames::Frame frame) const;
    int garbageCount() const { return garbage_; }

private:
    enum class Parse { Command, RecoveryOrCode, AccessCode, CodeOrConnect };

    std::optional<FrameAnswer> complete(frames::Frame frame);
    std::optional<FrameAnswer> dropAsGarbage();
    void startFrame(std::uint8_t lead);
    int expectedLength() const;
    void act(FrameAnswer& exchange);
    void answerCell(FrameAnswer& exchange, Unit& unit);
    bool codeMatches(const Bytes& code) const;
    bool connectMatches(const Bytes& frame) const;
    Unit& target();

    Unit local_;
    std::optional<RemoteTerminal> remote_;
    Faults faults_;
    int framesUntilHangUp_ = -1;
    bool loggedIn_ = false;
    bool relaying_ = false;

    Bytes pending_;
    Parse parse_ = Parse::Command;
    std::optional<frames::Frame> pendingFrame_;
    bool codeOrConnectUndecided_ = false;

    std::array<int, frames::Table.size()> counts_{};
    int garbage_ = 0;
};

// The frame's name for logs ("read cell", "access code", ...).
const char* frameName(frames::Frame frame);
// One log line: bytes in hex (access-code characters masked), the frame, the reply.
std::string describe(const FrameAnswer& exchange);

} // namespace sim

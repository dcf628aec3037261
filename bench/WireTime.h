// The least time one exchange can take: its bytes on the wire at 19200 baud 8E1, or its fixed
// pauses, whichever is longer (the program writes a frame at once and pauses while the bytes are
// still on the wire, so the two overlap).
#pragma once

#include <algorithm>
#include <chrono>

#include "link/Frames.h"
#include "sim/TerminalSimulator.h"

struct FrameTimes {
    double wire;  // the frame out and its whole reply back, byte after byte, in seconds
    double pause; // the program's fixed pauses in the exchange, in seconds
    double floor() const { return std::max(wire, pause); }
};

inline FrameTimes frameTimes(frames::Frame frame)
{
    const frames::FrameRow& row = frames::entry(frame);
    const double byteSeconds =
        std::chrono::duration<double>(sim::TerminalSimulator::ByteTime).count();
    const int replyBytes = row.replyBytes + row.afterAcceptBytes;
    return {(frames::wireLength(frame) + replyBytes) * byteSeconds,
            (row.pauseMs + row.afterAcceptPauseMs) / 1000.0};
}

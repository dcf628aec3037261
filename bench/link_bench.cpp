// Reads and writes all 1024 cells over a paced pseudo-terminal and compares the time taken
// with the least time the bytes on the wire at 19200 baud and the frames' pauses allow.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include "image/CellAccess.h"
#include "image/ConfigImage.h"
#include "link/TComPort.h"
#include "link/TerminalLink.h"
#include "sim/SampleConfig.h"
#include "sim/TerminalSimulator.h"

using frames::Frame;

namespace
{

struct Run {
    double seconds = 0;
    double wirePlusPauseSeconds = 0;
    double floorSeconds = 0;
    int failures = 0;
    double ratio() const { return seconds / wirePlusPauseSeconds; }
    double floorRatio() const { return seconds / floorSeconds; }
};

struct FrameTimes {
    double wire;  // the frame out and its reply back, byte after byte
    double pause; // the program's fixed pause after the frame's CR
};

FrameTimes frameTimes(Frame frame)
{
    const frames::FrameSpec& row = frames::entry(frame);
    const double byteSeconds =
        std::chrono::duration<double>(sim::TerminalSimulator::ByteTime).count();
    return {(frames::wireLength(frame) + row.replyBytes) * byteSeconds, row.pauseMs / 1000.0};
}

// The program writes a frame into the port's buffer at once and starts its pause while the
// bytes are still on the wire, so the pause and the wire time overlap: no exchange can end
// before the longer of the two. The summary line keeps the agreed measure, wire time plus
// pause; the tighter floor is printed beside it to show the program's own overhead.
Run measure(const char* name, Frame frame, const std::function<int(int)>& access)
{
    Run run;
    QElapsedTimer timer;
    timer.start();
    for (int address = 0; address < cellmap::CellCount; ++address)
        if (access(address) < 0) ++run.failures;
    run.seconds = timer.nsecsElapsed() / 1e9;
    const FrameTimes t = frameTimes(frame);
    run.wirePlusPauseSeconds = cellmap::CellCount * (t.wire + t.pause);
    run.floorSeconds = cellmap::CellCount * std::max(t.wire, t.pause);
    std::printf("%-5s %d cells: %.3f s; wire time + pause %.3f s (ratio %.2f); "
                "lower bound max(wire time, pause) %.3f s (ratio %.2f); %d failed\n",
                name, cellmap::CellCount, run.seconds, run.wirePlusPauseSeconds, run.ratio(),
                run.floorSeconds, run.floorRatio(), run.failures);
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    sim::SimulatorOptions options;
    options.pacing = true;
    sim::TerminalSimulator simulator(sim::Unit{sim::sampleCells()}, options);

    TComPort port; // the program's own time-outs
    port.setPort(simulator.slavePath());
    terminalLink().open(port);
    setImageMode(false);
    if (terminalLink().exchange(Frame::AccessCode, sim::SampleAccessCode).at(0) !=
        frames::CodeAccepted) {
        std::fprintf(stderr, "link_bench: the simulated terminal refused the access code\n");
        return 1;
    }

    const Run read =
        measure("read", Frame::ReadCell, [](int address) { return readCell(address); });
    // Writes back what was read, so the terminal ends as it began.
    const Run write = measure("write", Frame::WriteCell, [](int address) {
        return writeCell(address, configImage().cell(address));
    });
    std::printf("ratio read=%.2f write=%.2f\n", read.ratio(), write.ratio());
    return read.failures + write.failures == 0 ? 0 : 1;
}

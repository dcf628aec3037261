// Reads and writes all 1024 cells over a paced pseudo-terminal and compares the time taken
// with the least time the bytes on the wire at 19200 baud and the frames' pauses allow.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include "WireTime.h"
#include "image/CellPort.h"
#include "image/ConfigImage.h"
#include "link/TerminalSession.h"
#include "sim/SampleConfig.h"
#include "sim/TerminalSimulator.h"

using frames::Frame;

namespace
{

struct Run {
    double seconds = 0;
    double floorSeconds = 0;
    int failures = 0;
    double ratio() const { return seconds / floorSeconds; }
};

// The program writes a frame into the port's buffer at once and starts its pause while the
// bytes are still on the wire, so the pause and the wire time overlap: no exchange can end
// before the longer of the two. That is the floor the time taken is measured against.
Run measure(const char* name, Frame frame, const std::function<int(int)>& access)
{
    Run run;
    QElapsedTimer timer;
    timer.start();
    for (int address = 0; address < cellmap::CellCount; ++address)
        if (access(address) < 0) ++run.failures;
    run.seconds = timer.nsecsElapsed() / 1e9;
    const FrameTimes t = frameTimes(frame);
    run.floorSeconds = cellmap::CellCount * t.floor();
    std::printf("%-5s %d cells: %.3f s; floor max(wire time, pause) per frame %.3f s "
                "(wire %.2f ms, pause %.2f ms); ratio %.2f; %d failed\n",
                name, cellmap::CellCount, run.seconds, run.floorSeconds, t.wire * 1e3,
                t.pause * 1e3, run.ratio(), run.failures);
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    sim::SimulatorOptions options;
    options.pacing = true;
    sim::TerminalSimulator simulator(sim::Unit{sim::sampleCells()}, options);

    TerminalSession session; // the program's own port, link and time-outs
    session.ComPort1.setPort(simulator.slavePath());
    session.openLink();
    ConfigImage image;
    TerminalPort cells(session.link, image);
    if (session.sendAccessCode(QString::fromLatin1(sim::SampleAccessCode)) != 0) {
        std::fprintf(stderr, "link_bench: the simulated terminal refused the access code\n");
        return 1;
    }

    const Run read =
        measure("read", Frame::ReadCell, [&cells](int address) { return cells.read(address); });
    // Writes back what was read, so the terminal ends as it began.
    const Run write = measure("write", Frame::WriteCell, [&cells, &image](int address) {
        return cells.write(address, image.cell(address));
    });
    std::printf("ratio read=%.2f write=%.2f\n", read.ratio(), write.ratio());
    return read.failures + write.failures == 0 ? 0 : 1;
}

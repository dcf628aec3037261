// A full "Odczyt" and a full "Programowanie" of the sample configuration through the window's
// commands, against the simulated terminal paced at 19200 baud 8E1 over a pseudo-terminal: the
// time taken against the floor of its exchanges, and the longest stretch in which the window
// processed no events.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "BenchPrompts.h"
#include "WireTime.h"
#include "app/TForm1.h"
#include "base/Prompts.h"
#include "sim/SampleConfig.h"
#include "sim/TerminalSimulator.h"

using frames::Frame;

namespace
{

struct Result {
    double ratio = 0;
    double longestStretchMs = 0;
};

Result measure(const char* name, QAction& command, sim::TerminalSimulator& terminal)
{
    constexpr Frame Counted[] = {Frame::ReadCell, Frame::WriteCell, Frame::Version,
                                 Frame::EndOfProgramming, Frame::AccessCode};
    int before[std::size(Counted)];
    for (std::size_t i = 0; i < std::size(Counted); ++i)
        before[i] = terminal.frameCount(Counted[i]);

    // A timer that fires whenever the window processes its events: the gaps between its
    // firings are the stretches in which the window could not paint.
    QElapsedTimer sinceTick;
    double longest = 0;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });
    tick.start();
    sinceTick.start();
    QElapsedTimer timer;
    timer.start();
    command.trigger();
    const double seconds = timer.nsecsElapsed() / 1e9;
    longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6);
    tick.stop();

    int exchanges = 0;
    double floor = 0;
    for (std::size_t i = 0; i < std::size(Counted); ++i) {
        const int n = terminal.frameCount(Counted[i]) - before[i];
        exchanges += n;
        floor += n * frameTimes(Counted[i]).floor();
    }
    std::printf("%-7s %d exchanges: %.3f s; floor %.3f s; ratio %.2f; longest stretch without "
                "events %.1f ms\n",
                name, exchanges, seconds, floor, seconds / floor, longest);
    return {seconds / floor, longest};
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0); // headless unless a platform was chosen
    QApplication app(argc, argv);
    BenchPrompts prompts;
    setPrompts(&prompts);
    sim::SimulatorOptions options;
    options.pacing = true;
    sim::TerminalSimulator terminal(sim::Unit{sim::sampleCells()}, options);

    QTemporaryDir folder;
    TForm1 form(folder.filePath(QStringLiteral("prog_qb7.cfg")));
    form.show();
    form.session.ComPort1.setPort(terminal.slavePath());
    form.session.openLink(); // logged in beforehand: the dialog is not what is measured
    if (form.session.sendAccessCode(QString::fromLatin1(sim::SampleAccessCode)) != 0) {
        std::fprintf(stderr, "readall_bench: the simulated terminal refused the access code\n");
        return 1;
    }
    form.session.terminalLoginOpen = true;

    const Result read = measure("read", *form.named<QAction>(QStringLiteral("Odczyt1")), terminal);
    const Result program =
        measure("program", *form.named<QAction>(QStringLiteral("Programowanie1")), terminal);
    std::printf("longest stretch without events: %.1f ms\n",
                std::max(read.longestStretchMs, program.longestStretchMs));
    std::printf("ratio read=%.2f program=%.2f\n", read.ratio, program.ratio);
    setPrompts(nullptr);
    return prompts.failures == 0 ? 0 : 1;
}

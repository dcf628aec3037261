// Many cycles of read, program and verify through the window's commands against the simulated
// terminal without wire pacing: failures counted, and peak memory after cycle 10 and at the end.
// Usage: soak [cycles]   (200 unless given)
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

#include "BenchPrompts.h"
#include "app/TForm1.h"
#include "app/TPasswordDlg.h"
#include "base/Prompts.h"
#include "image/ConfigImage.h"
#include "sim/SampleConfig.h"
#include "sim/TerminalSimulator.h"

namespace
{

constexpr int EarlyCycle = 10;

double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 200;
    BenchPrompts prompts;
    setPrompts(&prompts);
    sim::TerminalSimulator terminal(sim::Unit{sim::sampleCells()});

    QTemporaryDir folder;
    TForm1 form(folder.filePath(QStringLiteral("prog_qb7.cfg")));
    TPasswordDlg passwordDlg;
    form.PasswordDlg = &passwordDlg;
    form.session.ComPort1.setPort(terminal.slavePath());

    double early = 0;
    int mismatches = 0;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        form.named<QAction>(QStringLiteral("Odczyt1"))->trigger();
        const QByteArray read = form.image().bytes();
        form.named<QAction>(QStringLiteral("Programowanie1"))->trigger();
        // Verify: every cell the read got from the terminal holds, after programming, what the
        // editor showed of it.
        const sim::Cells now = terminal.cells();
        for (int c = 0; c < read.size(); ++c)
            if (static_cast<unsigned char>(read[c]) != 0xFF &&
                now[std::size_t(c)] != static_cast<unsigned char>(read[c]))
                ++mismatches;
        // The simulator keeps every byte it received for tests to look at: a record that grows
        // by a few kilobytes a cycle and is not the program's memory.
        terminal.clearReceived();
        if (cycle == EarlyCycle) early = peakMiB();
        if (cycle % 20 == 0) std::printf("cycle %d: peak %.1f MiB\n", cycle, peakMiB());
        std::fflush(stdout);
    }
    const double last = peakMiB();
    std::printf("cycles %d; failures %d; cells differing after program %d\n", cycles,
                prompts.failures, mismatches);
    // A frame whose bytes came further apart than the simulator's idle gap is dropped unanswered;
    // counted, so that a failure on a loaded machine can be told from a fault of the program.
    std::printf("frames the simulator dropped as incomplete: %d\n", terminal.garbageCount());
    std::printf("peak memory: cycle %d %.1f MiB, cycle %d %.1f MiB, growth %.2f MiB\n", EarlyCycle,
                early, cycles, last, last - early);
    setPrompts(nullptr);
    return prompts.failures + mismatches == 0 ? 0 : 1;
}

// The command line against the window: "qb7 show" and "qb7 diff" of the sample against the time
// the window takes to show (as startup_bench measures it), and "qb7 read" against the window's
// "Odczyt", both with the login, against the simulated terminal paced at 19200 baud 8E1.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BenchPrompts.h"
#include "app/TForm1.h"
#include "app/TPasswordDlg.h"
#include "base/Prompts.h"
#include "sim/SampleConfig.h"
#include "sim/TerminalSimulator.h"

namespace
{

constexpr int Runs = 11;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds from start until the program printed `until` (or ended, when empty).
double timed(const QString& program, const QStringList& args, const QString& folder,
             const QByteArray& until = {})
{
    QProcess process;
    process.setWorkingDirectory(folder);
    QElapsedTimer clock;
    clock.start();
    process.start(program, args);
    if (!until.isEmpty()) {
        QByteArray seen;
        while (!seen.contains(until) && process.waitForReadyRead(60000))
            seen += process.readAllStandardOutput();
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    process.waitForFinished(120000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() > 1) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program),
                     process.readAllStandardError().constData());
        std::exit(1);
    }
    return until.isEmpty() ? clock.nsecsElapsed() / 1e6 : ms;
}

double medianOf(const QString& program, const QStringList& args, const QString& folder,
                const QByteArray& until = {})
{
    timed(program, args, folder, until); // warm the file cache
    std::vector<double> ms;
    ms.reserve(Runs);
    for (int i = 0; i < Runs; ++i)
        ms.push_back(timed(program, args, folder, until));
    return median(ms);
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString dir = folder.path();
    const sim::Cells cells = sim::sampleCells();
    QFile a(folder.filePath("a.qb7")), b(folder.filePath("b.qb7"));
    QByteArray bytes(reinterpret_cast<const char*>(cells.data()), qsizetype(cells.size()));
    a.open(QIODevice::WriteOnly), a.write(bytes), a.close();
    bytes[520] = 'X';
    b.open(QIODevice::WriteOnly), b.write(bytes), b.close();

    const double shown = medianOf(QB7_PROGRAM, {"--exit-when-shown"}, dir, "shown");
    const double show = medianOf(QB7_CLI, {"show", "a.qb7"}, dir);
    const double diff = medianOf(QB7_CLI, {"diff", "a.qb7", "b.qb7"}, dir);
    std::printf("window shown %.1f ms; qb7 show %.1f ms (ratio %.2f); qb7 diff %.1f ms (ratio "
                "%.2f); medians of %d\n",
                shown, show, show / shown, diff, diff / shown, Runs);

    BenchPrompts prompts;
    setPrompts(&prompts);
    sim::SimulatorOptions paced;
    paced.pacing = true;
    sim::TerminalSimulator terminal(sim::Unit{cells}, paced);
    double windowMs = 0;
    {
        TForm1 form(folder.filePath("prog_qb7.cfg"));
        TPasswordDlg password;
        form.PasswordDlg = &password;
        form.session.ComPort1.setPort(terminal.slavePath());
        QElapsedTimer clock;
        clock.start();
        form.named<QAction>(QStringLiteral("Odczyt1"))
            ->trigger(); // the login included, as qb7 read has it
        windowMs = clock.nsecsElapsed() / 1e6;
    }
    setPrompts(nullptr);
    if (prompts.failures != 0) return 1;
    qputenv("QB7_ACCESS_CODE", sim::SampleAccessCode);
    const QString trace = folder.filePath("trace.txt");
    const double processMs = timed(QB7_CLI,
                                   {"read", "-q", "-p", terminal.slavePath(), "-o", "read.qb7",
                                    "--trace", trace, "--no-register"},
                                   dir);
    // The command's own time: from its trace's start to its last exchange before the end of
    // login, the process's start-up and the form's construction left out.
    QFile traceFile(trace);
    traceFile.open(QIODevice::ReadOnly);
    const QList<QByteArray> lines = traceFile.readAll().split('\n');
    double commandMs = 0;
    for (const QByteArray& line : lines)
        if (line.contains("version")) commandMs = line.trimmed().split(' ').value(0).toDouble();
    std::printf("read with login: window %.0f ms; qb7 read %.0f ms (ratio %.3f), whole process "
                "%.0f ms (ratio %.3f)\n",
                windowMs, commandMs, commandMs / windowMs, processMs, processMs / windowMs);
    return 0;
}

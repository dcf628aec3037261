// A full `qb7 read` of the sample configuration three ways in one run, side by side: over the
// simulated terminal's pseudo-terminal directly, and through Debian's ser2net over rfc2217:// and
// socket://. Each against the floor of its exchanges (the wire time at 19200 baud 8E1, or the
// fixed pauses); medians of a few runs each. The terminal takes each byte's wire time.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "Ser2net.h"
#include "WireTime.h"
#include "cli/CommandLine.h"
#include "sim/SampleConfig.h"
#include "sim/TerminalSimulator.h"

namespace
{

// The frame kinds whose exchanges make up the floor. A kind left out would still cost measured
// time but add nothing to the floor, so the ratio would come out too high.
constexpr frames::Frame Counted[] = {frames::Frame::ReadCell, frames::Frame::AccessCode,
                                     frames::Frame::Version, frames::Frame::EndOfLogin};

// Sorts its own copy, so the caller's vector keeps its run order. With an even count it takes the
// upper middle value: of 4 values, index 2, the third smallest. The vector must not be empty.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One read's time and its floor.
std::pair<double, double> readOnce(sim::TerminalSimulator& terminal, const QString& port,
                                   const QTemporaryDir& dir)
{
    // The terminal serves every read of the process and its counts carry over, so this read's
    // exchanges are the difference from these starting values.
    int before[std::size(Counted)];
    for (std::size_t i = 0; i < std::size(Counted); ++i)
        before[i] = terminal.frameCount(Counted[i]);
    CommandLineIo io;
    io.out = [](const QString&) {};
    // Errors still reach stderr, so a failed read leaves its reason there.
    io.err = [](const QString& text) { std::fputs(text.toUtf8().constData(), stderr); };
    io.startFolder = dir.path();
    io.accessCodeVariable = QString::fromLatin1(sim::SampleAccessCode);
    io.typedCode = [] { return std::optional<QString>(); };
    QElapsedTimer clock;
    clock.start();
    const int code =
        runCommandLine({QStringLiteral("qb7"), QStringLiteral("read"), QStringLiteral("-q"),
                        QStringLiteral("-p"), port, QStringLiteral("-o"),
                        dir.filePath(QStringLiteral("read.qb7")), QStringLiteral("--no-register")},
                       io);
    const double seconds = clock.nsecsElapsed() / 1e9;
    // Negative seconds mark a failed read; the caller must test for them before using the ratio.
    if (code != 0) return {-1, 1};
    double floor = 0;
    for (std::size_t i = 0; i < std::size(Counted); ++i)
        floor += (terminal.frameCount(Counted[i]) - before[i]) * frameTimes(Counted[i]).floor();
    return {seconds, floor};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Without an argument 5 runs; text that is no number gives 0 from atoi and is raised to 1, so
    // the medians always have a value.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    if (Ser2net::program().isEmpty()) {
        std::fprintf(stderr, "ser2net is not installed (scripts/setup.sh installs it)\n");
        return 1;
    }
    QTemporaryDir dir;
    sim::SimulatorOptions paced;
    paced.pacing = true;
    sim::TerminalSimulator terminal(sim::Unit{sim::sampleCells()}, paced);
    struct Way {
        const char* name;
        // Empty for the direct way, which starts no server and uses the terminal's own path.
        std::optional<Ser2net::Accepter> accepter;
        const char* scheme;
        std::vector<double> seconds, ratios;
    };
    std::vector<Way> ways{{"direct", std::nullopt, "", {}, {}},
                          {"rfc2217", Ser2net::Accepter::Rfc2217, "rfc2217", {}, {}},
                          {"socket", Ser2net::Accepter::Socket, "socket", {}, {}}};
    // The three ways take turns within each run, so a slow spell of the machine does not fall on
    // one way alone.
    for (int run = 0; run < runs; ++run)
        for (Way& way : ways) {
            // A new server object for each read, started before readOnce starts its clock, so its
            // start-up is not in the time.
            Ser2net server;
            QString port = terminal.slavePath();
            if (way.accepter) {
                QString why;
                if (!server.start(terminal.slavePath(), *way.accepter, why)) {
                    std::fprintf(stderr, "%s\n", qPrintable(why));
                    return 1;
                }
                port = QStringLiteral("%1://127.0.0.1:%2")
                           .arg(QLatin1String(way.scheme))
                           .arg(server.port);
            }
            const auto [seconds, floor] = readOnce(terminal, port, dir);
            if (seconds < 0) return 1;
            way.seconds.push_back(seconds);
            way.ratios.push_back(seconds / floor);
        }
    // The two medians are taken separately, so they may come from different runs.
    for (const Way& way : ways)
        std::printf("%-8s full read %.3f s; ratio to the wire floor %.3f (median of %d)\n",
                    way.name, median(way.seconds), median(way.ratios), runs);
    return 0;
}

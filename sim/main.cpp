// qb7-sim: a simulated terminal on a pseudo-terminal, for trying the program without hardware.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <optional>
#include <stdexcept>

#include "sim/SampleConfig.h"
#include "sim/TerminalSimulator.h"

using namespace sim;

namespace
{

constexpr const char* Description =
    "A simulated terminal on a pseudo-terminal. The first line on standard output is the\n"
    "pseudo-terminal's device, which the programmer opens as its port; every frame is logged\n"
    "on standard error in hex (access-code characters masked). Runs until interrupted.";
constexpr const char* SampleWord = "sample";
// Longest wait before a hang-up is noticed. Keep it below 1000: waitForEnd() puts it all into the
// nanoseconds field, 200 ms giving 200,000,000, and that field must stay under one second.
constexpr int HangUpCheckMs = 200;

// Bad arguments or input files, told apart from failures of the system: main() exits with 2 for
// this and 1 for other exceptions.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Describes the options but holds no values; those stay in the parser, which is asked with the
// same objects. An option with a value name as its last argument takes a value, the others are
// plain switches.
struct Options {
    QCommandLineOption image{"image",
                             "Load the terminal's 1024 cells from a .qb7 file instead "
                             "of the built-in sample configuration.",
                             "FILE"};
    QCommandLineOption link{"link",
                            "Make a symbolic link NAME in the current folder to the "
                            "pseudo-terminal (e.g. COM1, the programmer's port name); an "
                            "existing symbolic link is replaced, any other file is left alone. "
                            "The link is removed on exit.",
                            "NAME"};
    QCommandLineOption noPacing{"no-pacing", "Answer at once instead of taking each byte's wire "
                                             "time at 19200 baud, 8E1."};
    QCommandLineOption save{"save", "On exit, write the terminal's cells to FILE (atomically).",
                            "FILE"};
    // Takes the name that QCommandLineParser::addVersionOption() would register, so that call
    // cannot be used beside it.
    QCommandLineOption version{
        "version",
        QStringLiteral("The five characters the terminal gives as its version (default %1).")
            .arg(QLatin1String(DefaultVersion)),
        "5CHARS"};
    QCommandLineOption remote{"remote",
                              "Simulate a remote terminal reachable through this one, with the "
                              "cells of a .qb7 FILE, or the word 'sample' for the sample "
                              "configuration with object number 5678. Needs --remote-phone and "
                              "--remote-ip.",
                              "FILE"};
    QCommandLineOption remoteObject{"remote-object",
                                    "The object number a connect frame must name (default: "
                                    "the four characters in the remote terminal's cells 5-8).",
                                    "NNNN"};
    QCommandLineOption remotePhone{
        "remote-phone", "The GSM phone (up to nine digits) a connect frame must name.", "DIGITS"};
    QCommandLineOption remoteIp{"remote-ip", "The IP address a connect frame must name.",
                                "A.B.C.D"};
    QCommandLineOption faultSilent{"fault-silent", "Fault: take every frame, answer nothing."};
    QCommandLineOption faultRefuse{"fault-refuse",
                                   "Fault: refuse (status 14) reading and writing these cells.",
                                   "CELL[,CELL..]"};
    QCommandLineOption faultAlter{"fault-alter",
                                  "Fault: accept writes to these cells but keep the written "
                                  "value with its bits inverted.",
                                  "CELL[,CELL..]"};
    QCommandLineOption faultLateStatus{
        "fault-late-status",
        "Fault: send the status byte of cell frames MS milliseconds late (over 1000 it comes "
        "after the programmer's read time-out).",
        "MS"};
    QCommandLineOption faultGarbage{"fault-garbage", "Fault: answer every frame with junk bytes."};
    QCommandLineOption faultHangUp{"fault-hangup-after",
                                   "Fault: answer N frames, then hang up on the next one and "
                                   "exit.",
                                   "N"};

    // A new option must be added here as well as above: the parser rejects on the command line
    // what it was not given.
    QList<QCommandLineOption> all() const
    {
        return {image,       link,         noPacing,        save,         version,
                remote,      remoteObject, remotePhone,     remoteIp,     faultSilent,
                faultRefuse, faultAlter,   faultLateStatus, faultGarbage, faultHangUp};
    }
};

Cells loadCells(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw UsageError("cannot read " + path.toStdString() + ": " +
                         file.errorString().toStdString());
    // Reads no further than the cells need, so a longer file is accepted and its tail ignored,
    // while a shorter one is refused.
    const QByteArray bytes = file.read(cellmap::CellCount);
    if (bytes.size() < cellmap::CellCount)
        throw UsageError(path.toStdString() + " holds " + std::to_string(bytes.size()) +
                         " bytes; a configuration file holds 1024");
    Cells cells;
    for (int i = 0; i < cellmap::CellCount; ++i)
        cells[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bytes[i]);
    return cells;
}

void saveCells(const QString& path, const Cells& cells)
{
    // QSaveFile writes to a temporary file and puts it in place on commit(). If opening, writing
    // or committing fails, the chain stops there and a file already at this path keeps its
    // contents.
    QSaveFile file(path);
    const bool ok = file.open(QIODevice::WriteOnly) &&
                    file.write(reinterpret_cast<const char*>(cells.data()), cellmap::CellCount) ==
                        cellmap::CellCount &&
                    file.commit();
    if (!ok)
        throw std::runtime_error("cannot save " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
}

// Both limits are included. An empty text or trailing letters fail the conversion and get the same
// message as a value out of range; what opens that message, as in "a refused cell must be a number
// from 0 to ...".
int number(const QString& text, int low, int high, const char* what)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        throw UsageError(std::string(what) + " must be a number from " + std::to_string(low) +
                         " to " + std::to_string(high) + ", not '" + text.toStdString() + "'");
    return value;
}

// True for an empty text as well, so an empty phone passes the checks below; the length limits are
// left to the callers.
bool allDigits(const QString& text)
{
    for (QChar c : text)
        if (!c.isDigit()) return false;
    return true;
}

std::string version(const QString& text)
{
    // Latin-1 gives one byte per character, so the size check counts characters for such text,
    // where UTF-8 would count an accented letter twice.
    const QByteArray latin = text.toLatin1();
    if (latin.size() != frames::VersionLength)
        throw UsageError("--version takes exactly five characters");
    return latin.toStdString();
}

std::optional<RemoteTerminal> remoteTerminal(const QCommandLineParser& parser, const Options& o,
                                             const Unit& local)
{
    // Without --remote the other remote options have no effect and are not checked.
    if (!parser.isSet(o.remote)) return std::nullopt;
    if (!parser.isSet(o.remotePhone) || !parser.isSet(o.remoteIp))
        throw UsageError("--remote needs --remote-phone and --remote-ip");
    RemoteTerminal remote;
    // The remote terminal reports the same version as the local one, so run() must apply --version
    // before calling this.
    remote.unit.version = local.version;
    const QString source = parser.value(o.remote);
    // The bare word wins over a file of that name; such a file can still be given as ./sample.
    remote.unit.cells =
        source == SampleWord ? sampleCells(SampleRemoteObjectNumber) : loadCells(source);

    const auto object = cellmap::object::ObjectNumber;
    // The default is cut straight from the remote terminal's own cells, start included and end()
    // excluded, and follows whatever image was loaded. The digit check below concerns a typed
    // number only.
    remote.objectNumber = parser.isSet(o.remoteObject)
                              ? parser.value(o.remoteObject).toStdString()
                              : std::string(remote.unit.cells.begin() + object.start,
                                            remote.unit.cells.begin() + object.end());
    if (parser.isSet(o.remoteObject) &&
        (remote.objectNumber.size() > 4 || !allDigits(parser.value(o.remoteObject))))
        throw UsageError("--remote-object takes up to four digits");

    const QString phone = parser.value(o.remotePhone);
    if (phone.size() > 9 || !allDigits(phone))
        throw UsageError("--remote-phone takes up to nine digits");
    remote.phone = phone.toStdString();

    const QStringList octets = parser.value(o.remoteIp).split(QLatin1Char('.'));
    if (octets.size() != 4) throw UsageError("--remote-ip takes an address A.B.C.D");
    for (int i = 0; i < 4; ++i)
        remote.ip[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(number(octets[i], 0, 255, "an address group"));
    return remote;
}

std::set<int> cellList(const QCommandLineParser& parser, const QCommandLineOption& option,
                       const char* what)
{
    // Stays empty when the option is absent, which means no cell has the fault. "5,7,5" gives {5,
    // 7}, while an empty part, as in "5,,7", is refused by number().
    std::set<int> cells;
    if (parser.isSet(option))
        for (const QString& cell : parser.value(option).split(QLatin1Char(',')))
            cells.insert(number(cell, 0, cellmap::CellCount - 1, what));
    return cells;
}

Faults faults(const QCommandLineParser& parser, const Options& o)
{
    Faults f;
    f.silent = parser.isSet(o.faultSilent);
    f.garbage = parser.isSet(o.faultGarbage);
    f.refusedCells = cellList(parser, o.faultRefuse, "a refused cell");
    f.alteredCells = cellList(parser, o.faultAlter, "an altered cell");
    if (parser.isSet(o.faultLateStatus))
        f.lateStatusMs = number(parser.value(o.faultLateStatus), 0, 600000, "--fault-late-status");
    // Zero is a real setting, hanging up on the very first frame, so absence is tested with
    // isSet() and leaves the default of -1 in place.
    if (parser.isSet(o.faultHangUp))
        f.hangUpAfterFrames =
            number(parser.value(o.faultHangUp), 0, 1 << 30, "--fault-hangup-after");
    return f;
}

// The COMn link the programmer resolves its port name through; never replaces a real file.
void makeLink(const QString& name, const QString& device)
{
    // The link test comes first because exists() follows links: one left over from an ended run
    // may point to a device that is gone and would count as not existing. It has to be removed,
    // since QFile::link() does not overwrite.
    const QFileInfo existing(name);
    if (existing.isSymLink())
        QFile::remove(name);
    else if (existing.exists())
        throw UsageError(name.toStdString() + " exists and is not a symbolic link; left alone");
    if (!QFile::link(device, name)) throw UsageError("cannot make the link " + name.toStdString());
}

void removeLink(const QString& name, const QString& device)
{
    // Removed only while it still points to this run's device. If a second simulator has meanwhile
    // redirected COM1 from /dev/pts/5 to /dev/pts/6, the first one leaves it alone.
    const QFileInfo link(name);
    if (link.isSymLink() && link.symLinkTarget() == device) QFile::remove(name);
}

// Waits for SIGINT or SIGTERM (blocked in every thread), or for the simulator to hang up.
void waitForEnd(const sigset_t& endSignals, const TerminalSimulator& simulator)
{
    // sigtimedwait returns the signal's number, or -1 when the step runs out, after which hungUp()
    // is looked at again. The signals must be blocked beforehand, or their default action would
    // end the process without the clean-up in run().
    const timespec step{0, HangUpCheckMs * 1'000'000L};
    while (!simulator.hungUp())
        if (sigtimedwait(&endSignals, nullptr, &step) > 0) return;
}

// Arguments are checked before the pseudo-terminal is opened, apart from the link name, which
// needs the device. If something throws later, the simulator's destructor still stops its thread.
int run(QCoreApplication& app, const sigset_t& endSignals)
{
    Options o;
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(Description));
    parser.addHelpOption();
    parser.addOptions(o.all());
    // Ends the process itself on --help or an unknown option, so the code below sees recognised
    // options only.
    parser.process(app);

    Unit local;
    local.cells = parser.isSet(o.image) ? loadCells(parser.value(o.image)) : sampleCells();
    if (parser.isSet(o.version)) local.version = version(parser.value(o.version));
    std::optional<RemoteTerminal> remote = remoteTerminal(parser, o, local);
    const Faults injected = faults(parser, o);

    SimulatorOptions options;
    options.pacing = !parser.isSet(o.noPacing);
    TerminalSimulator simulator(local, options);
    // Remote terminal, faults and observer are set before the device is linked or printed, so a
    // program that waits for either meets the full configuration from its first frame.
    simulator.setRemote(std::move(remote));
    simulator.setFaults(injected);
    // Runs on the simulator's thread. It captures nothing, so it depends on no local of this
    // function, and it writes a line in one call to keep it whole.
    simulator.setObserver([](const FrameAnswer& exchange) {
        std::fprintf(stderr, "%s\n", describe(exchange).c_str());
    });

    const QString device = simulator.slavePath();
    const QString linkName = parser.value(o.link);
    if (!linkName.isEmpty()) makeLink(linkName, device);
    std::printf("%s\n", device.toLocal8Bit().constData());
    // Standard output into a pipe is buffered in blocks; unflushed, the device name would not
    // reach a script waiting for it while the simulator runs.
    std::fflush(stdout);

    waitForEnd(endSignals, simulator);
    if (simulator.hungUp()) std::fprintf(stderr, "hung up as asked\n");
    // Stopped before the cells are saved, so that no late frame changes them; they stay readable
    // after the stop. The link goes before the save, because a failed save throws and would leave
    // it behind. Only the local terminal's cells are written.
    simulator.stop();
    if (!linkName.isEmpty()) removeLink(linkName, device);
    if (parser.isSet(o.save)) saveCells(parser.value(o.save), simulator.cells());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The end signals are taken by waitForEnd only, from the start on, so that an early one
    // still leaves through the clean-up; every thread inherits the mask.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    // Done before the application object and the simulator's thread exist, because a thread takes
    // over the mask of its creator at the moment it is started.
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qb7-sim"));
    try {
        return run(app, endSignals);
    } catch (const UsageError& e) {
        // Caught ahead of std::exception, from which UsageError also derives; in the other order
        // bad usage would exit with 1.
        std::fprintf(stderr, "qb7-sim: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qb7-sim: %s\n", e.what());
        return 1;
    }
}

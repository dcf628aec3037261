#include "cli/Commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPdfWriter>
#include <QSaveFile>
#include <functional>
#include <map>
#include <optional>

#include "base/ConfigText.h"
#include "base/FieldText.h"
#include "base/Messages.h"
#include "cli/ComparisonText.h"
#include "cli/ConfigurationFiles.h"
#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "cli/OutputFiles.h"
#include "cli/PortsListing.h"
#include "cli/ReadCopy.h"
#include "cli/Recorder.h"
#include "cli/RegisterCommand.h"
#include "cli/TextForm.h"
#include "image/CellMap.h"
#include "image/ConfigFile.h"
#include "link/DetectedPorts.h"
#include "link/EComPort.h"
#include "link/FrameTrace.h"
#include "link/TerminalSession.h"
#include "model/Comparison.h"
#include "model/Enabling.h"
#include "model/FieldStates.h"
#include "model/FieldTable.h"
#include "register/RunRecorder.h"
#include "register/SiteRegister.h"
#include "report/ConfigReport.h"
#include "report/ReportFields.h"
#include "terminal/SettingsFile.h"
#include "terminal/TerminalRuns.h"

namespace
{

constexpr qint64 MostTextFileBytes = 1 << 20;

// Everything a command needs: the terminal session, the console's seams, the trace.
class Run
{
public:
    Run(const Invocation& inv, const CommandLineIo& io)
        : inv_(inv), io_(io), prompts_(io), codes_(io),
          recorder_(inv.noRegister ? QString() : io.registerLocation, io.installer),
          settingsPath_(QDir(io.startFolder).filePath(QString::fromLatin1(SettingsFileName)))
    {
        refuseUnsafeOutputs(inv); // before the trace is opened and anything is sent
        prompts_.quiet = inv.quiet;
        setPrompts(&prompts_);
        codes_.codeFile = inv.codeFile;
        if (!inv.trace.isEmpty() && !trace_.open(inv.trace))
            throw CommandFailure(UsageOrFile,
                                 texts::CliTraceUnwritable.arg(inv.trace, trace_.errorString()));
    }
    // The login ends with the run; the prompts go back to what the caller had, a test's own
    // among them.
    ~Run()
    {
        if (session_) session_->endTerminalLogin();
        setPrompts(callerPrompts_);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    int exec();

private:
    QString portName() { return session().ComPort1.port(); }
    // The connection to the terminal, set up on first use: only terminal runs need it.
    TerminalSession& session();
    // The window's modem type, from the settings file.
    int windowModem() const { return loadSettings(settingsPath_).modemIndex; }
    // A file as it is, and what the window would change on opening it said on standard error.
    model::Configuration describedFile(const QByteArray& cells, const QString& name);
    QString fileName(const QString& path) const { return QFileInfo(path).fileName(); }
    void out(const QString& text) { io_.out(text + u'\n'); }

    void check(const terminal::RunResult& result, const QString& what);
    // The progress line of a run, and its entry in the register should the port fail in it.
    terminal::RunHooks runHooks(std::optional<ProgressLine>& progress, const QString& label,
                                siteregister::EntryKind kind);
    // A read of the whole terminal; its copy is kept in `keepIn` before the read is recorded, so
    // that a register that is slow or out of reach never stands between the installer and it.
    QByteArray readTerminal(const QString& keepIn);
    std::vector<bool> programTerminal(const QByteArray& cells, const QString& name);
    int verifyTerminal(const QByteArray& cells, const std::vector<bool>& written,
                       const QString& name);
    void printComparison(const model::Comparison& c, const model::Configuration& a,
                         const model::Configuration& b, const QString& aName, const QString& bName)
    {
        ::printComparison(io_, c, a, b, aName, bName, inv_.cells);
    }
    QString failureText(const QString& what);
    // A run's entry in the site register: how it ended, where, and the cells it concerned.
    void record(siteregister::EntryKind kind, const terminal::RunResult& result,
                const QByteArray& cells, const std::optional<QString>& version = std::nullopt,
                const QString& outcome = {}, const QString& portFailure = {});
    int registerCommand();
    QByteArray withSetValues(const QByteArray& cells, const QString& path);

    int read();
    int program();
    int show();
    int diff();
    int exportText();
    int importText();
    int report();
    int listPorts();

    const Invocation& inv_;
    const CommandLineIo& io_;
    Prompts* const callerPrompts_ = &prompts();
    QString loginCause_;
    ConsolePrompts prompts_;
    AccessCodeSource codes_;
    siteregister::RunRecorder recorder_;
    FrameTrace trace_;
    QString settingsPath_;
    std::unique_ptr<TerminalSession> session_;
};

TerminalSession& Run::session()
{
    if (session_) return *session_;
    // Stored before it is set up: if a step below throws, the next call returns this session
    // instead of starting over, which exec counts on when it names the port after a failure.
    session_ = std::make_unique<TerminalSession>();
    TerminalSession& s = *session_;
    s.dialogs = &codes_;
    if (io_.pauseHook) s.link.setPauseHook(io_.pauseHook);
    s.choosePort(inv_.port.isEmpty() ? startingPort(settingsPath_) : portFromName(inv_.port));
    // Why a login failed (silent terminal, refused code), for the command's message.
    s.statusListener = [this](const QString& text) { loginCause_ = text; };
    // Attached before the session is handed to a command, so the login's frames are in the trace
    // too.
    if (trace_.isOpen()) trace_.attach(s.link);
    return s;
}

model::Configuration Run::describedFile(const QByteArray& cells, const QString& name)
{
    const model::Configuration config = model::Configuration::decode(cells);
    if (model::windowTurnsPhonePathOff(config, windowModem()))
        say(io_, texts::CliWindowTurnsPhonePathOff.arg(name));
    return config;
}

QString Run::failureText(const QString& what)
{
    QString text = what;
    // The causes A and B turn "what" into "what: A: B"; an empty cause adds nothing, not even the
    // colon.
    for (const QString& why : {prompts_.lastError, loginCause_})
        if (!why.isEmpty()) text += QStringLiteral(": ") + why;
    return text;
}

// Why a run ended without its work done, as the command line reports it; `what` names the run
// with a place for the port.
void Run::check(const terminal::RunResult& result, const QString& what)
{
    using End = terminal::RunResult::End;
    switch (result.end) {
    case End::Done:
        return;
    case End::NoLogin:
        // A failure noted by codes_ is reported alone. Otherwise the run's own message is shown
        // first, and the text thrown names the port and the cause.
        if (!codes_.failure.isEmpty()) throw CommandFailure(LoginFailed, codes_.failure);
        if (result.message) prompts_.message(*result.message);
        throw CommandFailure(LoginFailed, failureText(texts::CliLoginOn.arg(portName())));
    case End::CellFailed:
        throw CommandFailure(TerminalFailed, texts::CliCellNotReadBack.arg(result.cell));
    case End::SectionFailed:
        break;
    }
    // As the window shows it, then why the port or the terminal failed.
    if (result.message) prompts_.message(*result.message);
    throw CommandFailure(TerminalFailed, failureText(what.arg(portName())));
}

terminal::RunHooks Run::runHooks(std::optional<ProgressLine>& progress, const QString& label,
                                 siteregister::EntryKind kind)
{
    terminal::RunHooks hooks;
    hooks.sectionsStarting = [this, &progress, label] {
        progress.emplace(io_, !inv_.quiet, label);
    };
    hooks.progress = [&progress](int done, int total) {
        if (progress) progress->show(done, total);
    };
    hooks.portFailed = [this, &progress, kind](const terminal::RunResult& cut,
                                               const QByteArray& cells, const QString& why) {
        progress.reset();
        record(kind, cut, cells, std::nullopt, {}, why);
    };
    return hooks;
}

QByteArray Run::readTerminal(const QString& keepIn)
{
    prompts_.lastError.clear();
    loginCause_.clear();
    std::optional<ProgressLine> progress;
    const terminal::ReadResult result = terminal::readTerminal(
        session(), runHooks(progress, texts::CliReading, siteregister::EntryKind::Read));
    progress.reset();
    if (!result.done() && result.end != terminal::RunResult::End::NoLogin)
        record(siteregister::EntryKind::Read, result, result.cells);
    check(result, texts::CliReadingOn);
    (void)describedFile(result.cells, texts::CliTerminal);
    // A copy of the terminal; where the window would save something else, the installer hears.
    const ReadCopy copy = readCopy(result.cells, result.taken, windowModem());
    writeConfiguration(keepIn, copy.cells);
    record(siteregister::EntryKind::Read, result, copy.cells, result.version);
    for (const QString& note : copy.notes)
        say(io_, note);
    return copy.cells;
}

std::vector<bool> Run::programTerminal(const QByteArray& cells, const QString& name)
{
    const model::Configuration config = describedFile(cells, name);
    refuseUnopenable(config, name);
    prompts_.lastError.clear();
    std::optional<ProgressLine> progress;
    std::vector<bool> written;
    // What a read gave: every cell it took goes back, an inactive row's too.
    const terminal::RunResult result = terminal::programTerminal(
        session(), cells, model::InactiveRows::AsRead,
        runHooks(progress, texts::CliProgramming, siteregister::EntryKind::Program), &written);
    progress.reset();
    if (result.end != terminal::RunResult::End::NoLogin)
        record(siteregister::EntryKind::Program, result, cells);
    check(result, texts::CliProgrammingOn);
    return written;
}

int Run::verifyTerminal(const QByteArray& cells, const std::vector<bool>& written,
                        const QString& name)
{
    prompts_.lastError.clear();
    std::optional<ProgressLine> progress;
    const terminal::ReadBackResult result = terminal::readBack(
        session(), written, cells,
        runHooks(progress, texts::CliVerifying, siteregister::EntryKind::Verify));
    progress.reset();
    if (result.end != terminal::RunResult::End::NoLogin)
        record(siteregister::EntryKind::Verify, result, result.held, std::nullopt,
               result.done() && result.held != cells ? QStringLiteral("differs") : QString());
    check(result, texts::CliReadingOn);
    if (result.held == cells) return Success;
    const model::Configuration wanted = model::Configuration::decode(cells);
    const model::Configuration found = describedFile(result.held, texts::CliTerminal);
    say(io_, texts::CliTerminalDiffers.arg(portName(), name));
    printComparison(model::compare(wanted, found, windowModem()), wanted, found, name,
                    texts::CliTerminal);
    return Differences;
}

int Run::read()
{
    (void)readTerminal(inv_.output);
    if (!inv_.quiet) say(io_, texts::CliReadInto.arg(portName(), inv_.output));
    return Success;
}

// The --set values applied to a configuration as import applies them, the configuration itself
// the base; errors end the command before anything is sent.
QByteArray Run::withSetValues(const QByteArray& cells, const QString& path)
{
    // Without --set the bytes pass through untouched, not even decoded and encoded again.
    if (inv_.sets.isEmpty()) return cells;
    const model::EditorTexts editor = openedForTyping(cells, fileName(path), windowModem());
    // The text is empty, so only the --set values change anything; keptValues supplies the other
    // fields from the file.
    const ImportedText set =
        importConfigurationText(editor, {}, cells, keptValues(editor), inv_.sets);
    if (!set.errors.isEmpty()) {
        for (const QString& e : set.errors)
            say(io_, QStringLiteral("%1: %2").arg(path, e));
        throw CommandFailure(UsageOrFile, texts::CliSetFailed.arg(path).arg(set.errors.size()));
    }
    return set.cells;
}

int Run::program()
{
    const QString& path = inv_.files.at(0);
    const QByteArray cells = withSetValues(readConfiguration(path, inv_.anySize), path);
    if (!inv_.backup.isEmpty()) {
        (void)readTerminal(inv_.backup);
        if (!inv_.quiet) say(io_, texts::CliBackupKept.arg(inv_.backup));
    }
    const std::vector<bool> written = programTerminal(cells, fileName(path));
    if (!inv_.quiet) say(io_, texts::CliProgrammed.arg(portName(), path));
    if (!inv_.verify) return Success;
    const int result = verifyTerminal(cells, written, fileName(path));
    if (result == Success && !inv_.quiet) say(io_, texts::CliVerified);
    return result;
}

int Run::show()
{
    const QString& path = inv_.files.at(0);
    const model::Configuration config =
        describedFile(readConfiguration(path, inv_.anySize), fileName(path));
    // A file is described as it is: the paths as stored.
    const std::vector<model::FieldState> states = model::describe(config, model::SimcomModem);
    const auto& fields = model::fields();
    if (inv_.json) {
        QJsonArray list;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const model::Field& f = fields[i];
            list.append(QJsonObject{{QStringLiteral("section"), f.section},
                                    {QStringLiteral("key"), f.key},
                                    {QStringLiteral("caption"), captionOf(f)},
                                    {QStringLiteral("value"), shownValue(f, states[i].value)},
                                    {QStringLiteral("stored"), states[i].stored},
                                    {QStringLiteral("enabled"), states[i].enabled}});
        }
        // Written without out(), as indented JSON already ends with a line end.
        io_.out(QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented)));
        return Success;
    }
    QString section;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const model::Field& f = fields[i];
        // The heading appears whenever the section changes, so fields of one section have to stand
        // together in the table.
        if (f.section != section) {
            section = f.section;
            out(texts::CliSection.arg(section));
        }
        // Keys are padded to 20 columns: one of 12 characters gets 8 spaces. A longer key is
        // printed whole and pushes its caption to the right.
        out(QStringLiteral("  %1  %2 = %3%4")
                .arg(f.key.leftJustified(20), captionOf(f),
                     quotedValue(shownValue(f, states[i].value)), stateMarks(states[i])));
    }
    return Success;
}

int Run::diff()
{
    const QString& aPath = inv_.files.at(0);
    const QString& bPath = inv_.files.at(1);
    const QByteArray aCells = readConfiguration(aPath, inv_.anySize);
    const QByteArray bCells = readConfiguration(bPath, inv_.anySize);
    // Equal bytes end the command silently, before the notices about either file. With --any-size,
    // bytes past the length of a configuration have no part in this.
    if (aCells == bCells) return Success;
    const model::Configuration a = describedFile(aCells, fileName(aPath));
    const model::Configuration b = describedFile(bCells, fileName(bPath));
    // Files are compared as they are: the paths as stored.
    printComparison(model::compare(a, b, model::SimcomModem), a, b, aPath, bPath);
    return Differences;
}

int Run::exportText()
{
    const QString& path = inv_.files.at(0);
    // Only the text goes to standard output; the notice from describedFile goes to standard error,
    // so the output can be redirected to a file as it is.
    QString text = configurationText(
        describedFile(readConfiguration(path, inv_.anySize), fileName(path)), fileName(path));
    text.chop(1); // its last line end, which out() gives
    out(text);
    return Success;
}

int Run::importText()
{
    const QString& path = inv_.files.at(0);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw CommandFailure(UsageOrFile, texts::CliTextUnreadable.arg(path));
    // Asking for one byte over the limit tells a file that is too long from one that just fits:
    // 1048577 bytes read means too long, 1048576 is accepted.
    const QByteArray content = file.read(MostTextFileBytes + 1);
    if (content.size() > MostTextFileBytes)
        throw CommandFailure(UsageOrFile, texts::CliTextTooLong.arg(path));

    // A file is described, and written, as it is: the paths as stored.
    QByteArray base = erasedConfiguration();
    std::optional<model::EditorTexts> editor;
    KeptValues kept;
    if (!inv_.base.isEmpty()) {
        base = readConfiguration(inv_.base, inv_.anySize);
        // Fields the text leaves out keep their value.
        editor = openedForTyping(base, fileName(inv_.base), model::SimcomModem);
        if (model::windowTurnsPhonePathOff(model::Configuration::decode(base), windowModem()))
            say(io_, texts::CliWindowTurnsPhonePathOff.arg(fileName(inv_.base)));
        kept = keptValues(*editor);
    } else {
        // Without --base the text is laid over an erased configuration, and the installer code
        // comes from the settings file.
        editor = model::EditorTexts::started(loadSettings(settingsPath_).installerCode,
                                             model::SimcomModem);
        kept = newConfigurationValues(*editor);
    }
    const ImportedText imported = importConfigurationText(*editor, content, base, kept, inv_.sets);
    if (!imported.errors.isEmpty()) {
        for (const QString& e : imported.errors)
            say(io_, QStringLiteral("%1: %2").arg(path, e));
        // Said only without --base, since fields the text leaves out take their value from a base.
        if (imported.incomplete && inv_.base.isEmpty()) say(io_, texts::CliKeptOnlyFromBase);
        throw CommandFailure(UsageOrFile,
                             texts::CliImportFailed.arg(path).arg(imported.errors.size()));
    }
    writeConfiguration(inv_.output, imported.cells);
    if (!inv_.quiet) say(io_, texts::CliImported.arg(inv_.output).arg(imported.values).arg(path));
    return Success;
}

int Run::report()
{
    const QString& path = inv_.files.at(0);
    const QString suffix = QFileInfo(inv_.output).suffix().toLower();
    const bool pdf = suffix == QLatin1String("pdf");
    if (!pdf && suffix != QLatin1String("html") && suffix != QLatin1String("htm"))
        throw CommandFailure(UsageOrFile, texts::CliReportOutputKind.arg(inv_.output));
    const model::Configuration config =
        describedFile(readConfiguration(path, inv_.anySize), fileName(path));
    refuseUnopenable(config, fileName(path));
    const ConfigReport report(reportFields(config),
                              {QDateTime::currentDateTime(), QString(), fileName(path),
                               inv_.objectName, inv_.objectAddress, inv_.installer});
    refuseUnsafeOutput(inv_.output, {path});
    QSaveFile file(inv_.output);
    bool written = file.open(QIODevice::WriteOnly);
    if (written && pdf) {
        QPdfWriter writer(&file);
        setReportPage(writer);
        writer.setTitle(texts::ReportTitle);
        written = report.print(writer) > 0;
    } else if (written) {
        written = file.write(report.html().toUtf8()) >= 0;
    }
    if (!written || !file.commit())
        throw CommandFailure(UsageOrFile, texts::CliFileUnwritable.arg(inv_.output));
    if (!inv_.quiet) say(io_, texts::CliReportWritten.arg(path, inv_.output));
    return Success;
}

void Run::record(siteregister::EntryKind kind, const terminal::RunResult& result,
                 const QByteArray& cells, const std::optional<QString>& version,
                 const QString& outcome, const QString& portFailure)
{
    siteregister::Entry entry =
        siteregister::runEntry(kind, result, cells, portName(), version, outcome);
    if (!portFailure.isEmpty()) entry.message = portFailure;
    const std::optional<siteregister::RecordNotice> notice = recorder_.record(std::move(entry));
    for (const siteregister::SiteRegister::SetAside& refused : recorder_.takeSetAside())
        say(io_, texts::CliRecordSetAside.arg(refused.entry.time.toString(Qt::ISODate),
                                              refused.entry.object, recorder_.queueLocation(),
                                              refused.reason));
    if (!notice) return;
    const QString why = registerFailure(recorder_.location(), notice->failure);
    say(io_, notice->kind == siteregister::RecordNotice::Queued
                 ? texts::CliRecordQueued.arg(why, recorder_.queueLocation())
                 : texts::CliNotRecorded.arg(why));
}

int Run::registerCommand()
{
    return ::registerCommand(inv_, io_, windowModem());
}

int Run::listPorts()
{
    for (const QString& line : portsListing(detectedPorts(), io_.startFolder))
        out(line);
    return Success;
}

int Run::exec()
{
    using Command = int (Run::*)();
    static const std::map<QString, Command> commands{
        {QStringLiteral("read"), &Run::read},
        {QStringLiteral("program"), &Run::program},
        {QStringLiteral("show"), &Run::show},
        {QStringLiteral("diff"), &Run::diff},
        {QStringLiteral("export"), &Run::exportText},
        {QStringLiteral("import"), &Run::importText},
        {QStringLiteral("report"), &Run::report},
        {QStringLiteral("ports"), &Run::listPorts},
        {QStringLiteral("register"), &Run::registerCommand},
    };
    const auto found = commands.find(inv_.command);
    if (found == commands.end())
        throw CommandFailure(UsageOrFile, texts::CliUnknownCommand.arg(inv_.command));
    try {
        return (this->*found->second)();
    } catch (const EComPort& e) {
        session().terminalLoginOpen = false;
        throw CommandFailure(PortFailed,
                             texts::CliPortFailed.arg(portName(), texts::SerialPortError,
                                                      QString::fromUtf8(e.what())));
    }
}

} // namespace

int runCommand(const Invocation& invocation, const CommandLineIo& io)
{
    int code = Success;
    try {
        // Declared inside the try, so when exec throws, the login has ended and the caller's
        // prompts are back before the message is said.
        Run run(invocation, io);
        code = run.exec();
    } catch (const CommandFailure& failure) {
        say(io, failure.message);
        code = failure.code;
    }
    return code;
}

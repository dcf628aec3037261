#include "cli/Commands.h"

#include <QDir>
#include <QDirIterator>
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
#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "cli/PortsListing.h"
#include "cli/ReadCopy.h"
#include "cli/Recorder.h"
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

// A file longer than a configuration is read as its first 1024 bytes only when asked for.
QByteArray readConfiguration(const QString& path, bool anySize)
{
    QByteArray cells;
    switch (readConfigFile(path, cells)) {
    case ConfigFileRead::Ok:
        if (const qint64 size = configFileSize(path); size != cellmap::CellCount && !anySize)
            throw CommandFailure(UsageOrFile, texts::CliFileOtherSize.arg(path).arg(size));
        return cells;
    case ConfigFileRead::Short:
        throw CommandFailure(UsageOrFile, texts::CliFileShort.arg(path));
    case ConfigFileRead::CannotOpen:
        break;
    }
    throw CommandFailure(UsageOrFile, texts::CliFileUnreadable.arg(path));
}

void writeConfiguration(const QString& path, const QByteArray& cells)
{
    if (!writeConfigFile(path, cells))
        throw CommandFailure(UsageOrFile, texts::CliFileUnwritable.arg(path));
}

// Everything a command needs: the terminal session, the console's seams, the trace.
class Run
{
public:
    Run(const Invocation& inv, const CommandLineIo& io)
        : inv_(inv), io_(io), prompts_(io), codes_(io),
          recorder_(inv.noRegister ? QString() : io.registerLocation, io.installer),
          settingsPath_(QDir(io.startFolder).filePath(QString::fromLatin1(SettingsFileName)))
    {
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
    terminal::RunHooks progressHooks(std::optional<ProgressLine>& progress, const QString& label);
    QByteArray readTerminal();
    std::vector<bool> programTerminal(const QByteArray& cells, const QString& name);
    int verifyTerminal(const QByteArray& cells, const std::vector<bool>& written,
                       const QString& name);
    void printComparison(const model::Comparison& c, const model::Configuration& a,
                         const model::Configuration& b, const QString& aName, const QString& bName);
    QString failureText(const QString& what);
    // A run's entry in the site register: how it ended, where, and the cells it concerned.
    void record(siteregister::EntryKind kind, const terminal::RunResult& result,
                const QByteArray& cells, const std::optional<QString>& version = std::nullopt,
                const QString& outcome = {});
    int registerCommand();
    qint64 entryId(const QString& text) const;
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
    session_ = std::make_unique<TerminalSession>();
    TerminalSession& s = *session_;
    s.dialogs = &codes_;
    if (io_.pauseHook) s.link.setPauseHook(io_.pauseHook);
    s.choosePort(inv_.port.isEmpty() ? startingPort(settingsPath_) : portFromName(inv_.port));
    // Why a login failed (silent terminal, refused code), for the command's message.
    s.statusListener = [this](const QString& text) { loginCause_ = text; };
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

terminal::RunHooks Run::progressHooks(std::optional<ProgressLine>& progress, const QString& label)
{
    terminal::RunHooks hooks;
    hooks.sectionsStarting = [this, &progress, label] {
        progress.emplace(io_, !inv_.quiet, label);
    };
    hooks.progress = [&progress](int done, int total) {
        if (progress) progress->show(done, total);
    };
    return hooks;
}

QByteArray Run::readTerminal()
{
    prompts_.lastError.clear();
    loginCause_.clear();
    std::optional<ProgressLine> progress;
    const terminal::ReadResult result =
        terminal::readTerminal(session(), progressHooks(progress, texts::CliReading));
    progress.reset();
    if (!result.done() && result.end != terminal::RunResult::End::NoLogin)
        record(siteregister::EntryKind::Read, result, result.cells);
    check(result, texts::CliReadingOn);
    (void)describedFile(result.cells, texts::CliTerminal);
    // A copy of the terminal; where the window would save something else, the installer hears.
    const ReadCopy copy = readCopy(result.cells, result.taken, windowModem());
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
    const terminal::RunResult result =
        terminal::programTerminal(session(), cells, model::InactiveRows::AsRead,
                                  progressHooks(progress, texts::CliProgramming), &written);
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
    const terminal::ReadBackResult result =
        terminal::readBack(session(), written, cells, progressHooks(progress, texts::CliVerifying));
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

void Run::printComparison(const model::Comparison& c, const model::Configuration& a,
                          const model::Configuration& b, const QString& aName, const QString& bName)
{
    if (!c.fields.empty()) {
        out(texts::CliFieldsDiffer.arg(aName, bName));
        for (const model::FieldDifference& d : c.fields) {
            const model::Field& f = model::fields()[std::size_t(d.field)];
            out(QStringLiteral("  [%1] %2  %3: %4 -> %5%6")
                    .arg(f.section, f.key, captionOf(f), quotedValue(shownValue(f, d.a.value)),
                         quotedValue(shownValue(f, d.b.value)),
                         d.a.stored == d.b.stored ? stateMarks(d.a) : QString()));
        }
    }
    auto cells = [&](const std::vector<int>& list, const QString& title) {
        if (list.empty()) return;
        out(title);
        for (const int cell : list)
            out(texts::CliCellDiffers.arg(cell).arg(cellByteText(a.cells()[std::size_t(cell)]),
                                                    cellByteText(b.cells()[std::size_t(cell)])));
    };
    const std::size_t uncovered = c.uncoveredCells.size();
    if (inv_.cells)
        cells(c.uncoveredCells, texts::CliUncoveredCells);
    else if (uncovered == 1)
        out(texts::CliUncoveredCellOne);
    else if (uncovered > 1)
        out(texts::CliUncoveredCellsMany.arg(uncovered));
    cells(c.hiddenCells, texts::CliHiddenCells);
}

int Run::read()
{
    const QByteArray cells = readTerminal();
    writeConfiguration(inv_.output, cells);
    if (!inv_.quiet) say(io_, texts::CliReadInto.arg(portName(), inv_.output));
    return Success;
}

// The --set values applied to a configuration as import applies them, the configuration itself
// the base; errors end the command before anything is sent.
QByteArray Run::withSetValues(const QByteArray& cells, const QString& path)
{
    if (inv_.sets.isEmpty()) return cells;
    const model::EditorTexts editor = openedForTyping(cells, fileName(path), windowModem());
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
        writeConfiguration(inv_.backup, readTerminal());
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
        io_.out(QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented)));
        return Success;
    }
    QString section;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const model::Field& f = fields[i];
        if (f.section != section) {
            section = f.section;
            out(texts::CliSection.arg(section));
        }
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
        editor = model::EditorTexts::started(loadSettings(settingsPath_).installerCode,
                                             model::SimcomModem);
        kept = newConfigurationValues(*editor);
    }
    const ImportedText imported = importConfigurationText(*editor, content, base, kept, inv_.sets);
    if (!imported.errors.isEmpty()) {
        for (const QString& e : imported.errors)
            say(io_, QStringLiteral("%1: %2").arg(path, e));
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
                 const QString& outcome)
{
    const std::optional<siteregister::RecordNotice> notice =
        recorder_.record(siteregister::runEntry(kind, result, cells, portName(), version, outcome));
    if (!notice) return;
    const QString why = registerFailure(recorder_.location(), notice->failure);
    say(io_, notice->kind == siteregister::RecordNotice::Queued
                 ? texts::CliRecordQueued.arg(why, recorder_.queueLocation())
                 : texts::CliNotRecorded.arg(why));
}

qint64 Run::entryId(const QString& text) const
{
    bool number = false;
    const qint64 id = text.toLongLong(&number);
    if (!number || id <= 0) throw CommandFailure(UsageOrFile, texts::CliNoSuchEntry.arg(text));
    return id;
}

int Run::registerCommand()
{
    const QString what = inv_.files.at(0);
    const QStringList args = inv_.files.mid(1);
    using siteregister::Entry;
    const auto known = {QStringLiteral("list"), QStringLiteral("show"),   QStringLiteral("get"),
                        QStringLiteral("diff"), QStringLiteral("import"), QStringLiteral("note")};
    const bool takesArgs = what != QLatin1String("list");
    if (std::find(known.begin(), known.end(), what) == known.end() || args.isEmpty() == takesArgs ||
        (what == QLatin1String("note") && args.size() != 2) ||
        (what == QLatin1String("get") && (args.size() != 1 || inv_.output.isEmpty())) ||
        (what == QLatin1String("show") && args.size() != 1) ||
        (what == QLatin1String("diff") && args.size() > 2))
        throw CommandFailure(UsageOrFile, texts::CliRegisterSubcommand + texts::CliSeeHelp);
    OpenedRegister opened = openRegister(io_.registerLocation);
    if (!opened.store) throw CommandFailure(UsageOrFile, opened.why);
    siteregister::SiteRegister& store = *opened.store;
    const auto entry = [&store, this](const QString& text) {
        std::optional<Entry> e = store.entry(entryId(text));
        if (!e) throw CommandFailure(UsageOrFile, texts::CliNoSuchEntry.arg(text));
        return *e;
    };
    const auto localTime = [](const QDateTime& t) {
        return t.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    };

    if (what == QLatin1String("list")) {
        const std::vector<Entry> entries = store.entries(inv_.object);
        if (inv_.json) {
            QJsonArray list;
            for (const Entry& e : entries)
                list.append(QJsonObject{{QStringLiteral("id"), e.id},
                                        {QStringLiteral("time"), e.time.toString(Qt::ISODate)},
                                        {QStringLiteral("kind"), siteregister::kindName(e.kind)},
                                        {QStringLiteral("result"), e.result},
                                        {QStringLiteral("object"), e.object},
                                        {QStringLiteral("installer"), e.installer},
                                        {QStringLiteral("computer"), e.computer},
                                        {QStringLiteral("port"), e.port},
                                        {QStringLiteral("terminal_version"), e.terminalVersion},
                                        {QStringLiteral("sha256"), e.sha256}});
            io_.out(QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented)));
            return Success;
        }
        for (const Entry& e : entries)
            out(texts::CliEntryLine.arg(QString::number(e.id), localTime(e.time),
                                        siteregister::kindName(e.kind), e.result, e.object,
                                        e.installer, e.sha256.left(12)));
        return Success;
    }
    if (what == QLatin1String("show")) {
        const Entry e = entry(args.at(0));
        out(texts::CliEntryDetails.arg(QString::number(e.id))
                .arg(localTime(e.time))
                .arg(siteregister::kindName(e.kind))
                .arg(e.result)
                .arg(e.failedSection)
                .arg(e.message)
                .arg(e.object)
                .arg(e.installer)
                .arg(e.computer)
                .arg(e.programVersion)
                .arg(e.port)
                .arg(e.device)
                .arg(e.adapterSerial)
                .arg(e.terminalVersion)
                .arg(e.sha256));
        for (const siteregister::Note& n : e.notes)
            out(texts::CliEntryNote.arg(localTime(n.time), n.installer, n.text));
        return Success;
    }
    if (what == QLatin1String("get")) {
        writeConfiguration(inv_.output, entry(args.at(0)).cells);
        return Success;
    }
    if (what == QLatin1String("note")) {
        if (const siteregister::Failure f =
                store.addNote(entryId(args.at(0)),
                              {QDateTime::currentDateTimeUtc(), io_.installer, args.at(1)})) {
            throw CommandFailure(UsageOrFile,
                                 f.problem == siteregister::Problem::NoSuchEntry
                                     ? texts::CliNoSuchEntry.arg(args.at(0))
                                     : texts::CliRegisterRefused.arg(store.location(), f.detail));
        }
        if (!inv_.quiet) say(io_, texts::CliNoteAdded.arg(args.at(0)));
        return Success;
    }
    if (what == QLatin1String("import")) {
        for (const QString& folder : args) {
            int brought = 0;
            QDirIterator files(folder, {QStringLiteral("*.qb7")}, QDir::Files,
                               QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString path = files.next();
                QByteArray cells;
                if (readConfigFile(path, cells) != ConfigFileRead::Ok ||
                    configFileSize(path) != cellmap::CellCount)
                    continue; // not a configuration: nothing to bring in
                Entry e;
                e.kind = siteregister::EntryKind::File;
                e.time = QFileInfo(path).lastModified().toUTC();
                e.result = QStringLiteral("completed");
                e.message = QFileInfo(path).absoluteFilePath();
                siteregister::stampEntry(e, io_.installer);
                e.object = siteregister::objectNumber(cells);
                e.cells = cells;
                const siteregister::SiteRegister::Recorded r = store.record(e);
                if (r.id <= 0)
                    throw CommandFailure(UsageOrFile, texts::CliRegisterRefused.arg(
                                                          store.location(), r.failure.detail));
                ++brought;
            }
            if (!inv_.quiet) say(io_, texts::CliRegisterImported.arg(brought).arg(folder));
        }
        return Success;
    }
    // diff: against another entry, a file, or the object's entry before it.
    const Entry a = entry(args.at(0));
    QByteArray other;
    QString otherName;
    if (args.size() == 2) {
        bool number = false;
        args.at(1).toLongLong(&number);
        otherName = args.at(1);
        other = number ? entry(args.at(1)).cells : readConfiguration(args.at(1), inv_.anySize);
    } else {
        for (const Entry& e : store.entries(a.object))
            if (e.id < a.id) {
                other = store.entry(e.id)->cells;
                otherName = QString::number(e.id);
                break;
            }
        if (other.isEmpty())
            throw CommandFailure(UsageOrFile, texts::CliNoEarlierEntry.arg(a.id).arg(a.object));
    }
    if (a.cells == other) return Success;
    const model::Configuration before = model::Configuration::decode(other);
    const model::Configuration after = model::Configuration::decode(a.cells);
    printComparison(model::compare(before, after, windowModem()), before, after, otherName,
                    QString::number(a.id));
    return Differences;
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
        Run run(invocation, io);
        code = run.exec();
    } catch (const CommandFailure& failure) {
        say(io, failure.message);
        code = failure.code;
    }
    return code;
}

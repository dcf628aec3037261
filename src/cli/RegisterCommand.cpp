#include "cli/RegisterCommand.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <limits>
#include <map>

#include "base/Messages.h"
#include "cli/Commands.h"
#include "cli/ComparisonText.h"
#include "cli/ConfigurationFiles.h"
#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "cli/Recorder.h"
#include "image/CellMap.h"
#include "image/ConfigFile.h"
#include "register/RunRecorder.h"
#include "register/SiteRegister.h"

namespace
{

using siteregister::Entry;

QString localTime(const QDateTime& t)
{
    return t.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

qint64 entryId(const QString& text)
{
    bool number = false;
    const qint64 id = text.toLongLong(&number);
    if (!number || id <= 0) throw CommandFailure(UsageOrFile, texts::CliNoSuchEntry.arg(text));
    return id;
}

// One subcommand's run: the register opened, its arguments after the subcommand's name.
class RegisterRun
{
public:
    RegisterRun(const Invocation& inv, const CommandLineIo& io, int windowModem,
                siteregister::SiteRegister& store)
        : inv_(inv), io_(io), windowModem_(windowModem), store_(store), args_(inv.files.mid(1))
    {
    }

    int list();
    int show();
    int get();
    int note();
    int import();
    int diff();

private:
    void out(const QString& text) { io_.out(text + u'\n'); }
    Entry entry(const QString& text) const
    {
        std::optional<Entry> e = store_.entry(entryId(text));
        if (!e) throw CommandFailure(UsageOrFile, texts::CliNoSuchEntry.arg(text));
        return *e;
    }
    int importFolder(const QString& folder);

    const Invocation& inv_;
    const CommandLineIo& io_;
    const int windowModem_;
    siteregister::SiteRegister& store_;
    const QStringList args_;
};

int RegisterRun::list()
{
    const std::vector<Entry> entries = store_.entries(inv_.object);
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
                                    siteregister::kindName(e.kind), e.result, e.object, e.installer,
                                    e.sha256.left(12)));
    return Success;
}

int RegisterRun::show()
{
    const Entry e = entry(args_.at(0));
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

int RegisterRun::get()
{
    writeConfiguration(inv_.output, entry(args_.at(0)).cells);
    return Success;
}

int RegisterRun::note()
{
    if (const siteregister::Failure f = store_.addNote(
            entryId(args_.at(0)), {QDateTime::currentDateTimeUtc(), io_.installer, args_.at(1)})) {
        throw CommandFailure(UsageOrFile, f.problem == siteregister::Problem::NoSuchEntry
                                              ? texts::CliNoSuchEntry.arg(args_.at(0))
                                              : registerFailure(store_.location(), f));
    }
    if (!inv_.quiet) say(io_, texts::CliNoteAdded.arg(args_.at(0)));
    return Success;
}

int RegisterRun::importFolder(const QString& folder)
{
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
        const siteregister::SiteRegister::Recorded r = store_.record(e);
        if (r.id <= 0)
            throw CommandFailure(UsageOrFile, registerFailure(store_.location(), r.failure));
        ++brought;
    }
    return brought;
}

int RegisterRun::import()
{
    for (const QString& folder : args_) {
        const int brought = importFolder(folder);
        if (!inv_.quiet) say(io_, texts::CliRegisterImported.arg(brought).arg(folder));
    }
    return Success;
}

// Against another entry, a file, or the object's entry before it.
int RegisterRun::diff()
{
    const Entry a = entry(args_.at(0));
    QByteArray other;
    QString otherName;
    if (args_.size() == 2) {
        bool number = false;
        args_.at(1).toLongLong(&number);
        otherName = args_.at(1);
        other = number ? entry(args_.at(1)).cells : readConfiguration(args_.at(1), inv_.anySize);
    } else {
        for (const Entry& e : store_.entries(a.object))
            if (e.id < a.id) {
                other = store_.entry(e.id)->cells;
                otherName = QString::number(e.id);
                break;
            }
        if (other.isEmpty())
            throw CommandFailure(UsageOrFile, texts::CliNoEarlierEntry.arg(a.id).arg(a.object));
    }
    if (a.cells == other) return Success;
    const model::Configuration before = model::Configuration::decode(other);
    const model::Configuration after = model::Configuration::decode(a.cells);
    printComparison(io_, model::compare(before, after, windowModem_), before, after, otherName,
                    QString::number(a.id), inv_.cells);
    return Differences;
}

struct Subcommand {
    int (RegisterRun::*run)();
    // How many arguments it takes after its name, and whether it needs -o.
    qsizetype fewest;
    qsizetype most;
    bool needsOutput = false;
};

} // namespace

int registerCommand(const Invocation& inv, const CommandLineIo& io, int windowModem)
{
    constexpr qsizetype Any = std::numeric_limits<qsizetype>::max();
    static const std::map<QString, Subcommand> subcommands{
        {QStringLiteral("list"), {&RegisterRun::list, 0, 0}},
        {QStringLiteral("show"), {&RegisterRun::show, 1, 1}},
        {QStringLiteral("get"), {&RegisterRun::get, 1, 1, true}},
        {QStringLiteral("diff"), {&RegisterRun::diff, 1, 2}},
        {QStringLiteral("import"), {&RegisterRun::import, 1, Any}},
        {QStringLiteral("note"), {&RegisterRun::note, 2, 2}},
    };
    const auto found = subcommands.find(inv.files.value(0));
    const qsizetype args = inv.files.size() - 1;
    if (found == subcommands.end() || args < found->second.fewest || args > found->second.most ||
        (found->second.needsOutput && inv.output.isEmpty()))
        throw CommandFailure(UsageOrFile, texts::CliRegisterSubcommand + texts::CliSeeHelp);
    OpenedRegister opened = openRegister(io.registerLocation);
    if (!opened.store) throw CommandFailure(UsageOrFile, opened.why);
    RegisterRun run(inv, io, windowModem, *opened.store);
    return (run.*found->second.run)();
}

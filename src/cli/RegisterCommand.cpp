/*
 * Runs one register subcommand. registerCommand() finds the name in a table and checks the number
 * of arguments and the need for -o before it opens the register, then calls the matching
 * RegisterRun method on the open store. The methods return an exit code when they finish, while
 * failures leave them as CommandFailure exceptions. Entries asked for by number come through
 * entry(), and their cells through wholeCells(), so an unknown id, a failed read and a damaged
 * entry are each refused in one place.
 */
#include "cli/RegisterCommand.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <limits>
#include <map>

#include "base/Messages.h"
#include "base/QuotedText.h"
#include "cli/Commands.h"
#include "cli/ComparisonText.h"
#include "cli/ConfigurationFiles.h"
#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "cli/QueueCommand.h"
#include "cli/Recorder.h"
#include "image/CellMap.h"
#include "image/ConfigFile.h"
#include "register/RunRecorder.h"
#include "register/SiteRegister.h"

namespace
{

using siteregister::Entry;
using siteregister::EntryDamage;

QString localTime(const QDateTime& t)
{
    return t.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The placeholders %1… of `text` filled in one pass, so that a value holding "%2" stays as it is.
QString filled(const QString& text, const QStringList& values)
{
    // Values go straight to the output, which is not scanned again: "%1 %2" with the values "a%2"
    // and "b" gives "a%2 b".
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto digit = [&text](qsizetype at) {
            return at < text.size() && text.at(at).isDigit() ? text.at(at).digitValue() : -1;
        };
        int n = text.at(i) == u'%' ? digit(i + 1) : -1;
        // A percent sign with no digit behind it, or with a 0, is ordinary text and is copied.
        if (n < 1) {
            out += text.at(i);
            continue;
        }
        qsizetype used = 2;
        // Two digits make one number only if there are that many values: with 15 values "%12" is
        // the twelfth, with 5 it is the first value followed by "2".
        if (const int next = digit(i + 2); next >= 0 && n * 10 + next <= values.size()) {
            n = n * 10 + next;
            used = 3;
        }
        // A number beyond the list gives an empty text. The step is one short of the placeholder's
        // length because the loop adds the last one.
        out += values.value(n - 1);
        i += used - 1;
    }
    return out;
}

// An entry's kind as qb7 lists it: a damaged entry's as the register names it, marked.
QString kindShown(const Entry& e)
{
    return e.damage == EntryDamage::None ? siteregister::kindName(e.kind)
                                         : texts::CliDamagedKind.arg(terminalText(e.storedKind));
}

QString damageShown(const Entry& e)
{
    // The text is empty for an undamaged entry.
    switch (e.damage) {
    case EntryDamage::UnknownKind:
        return texts::CliDamageKind.arg(terminalText(e.storedKind));
    case EntryDamage::CellsSize:
        return texts::CliDamageCells.arg(e.storedCells);
    case EntryDamage::Digest:
        return texts::CliDamageDigest;
    case EntryDamage::None:
        break;
    }
    return {};
}

// An entry's cells, to be written or compared; a damaged entry's never.
const QByteArray& wholeCells(const Entry& e)
{
    // The result refers into e, so a caller that passes a temporary entry must use or copy it
    // within the same statement, as get() and diff() do.
    if (e.damage != EntryDamage::None)
        throw CommandFailure(UsageOrFile,
                             texts::CliEntryDamaged.arg(QString::number(e.id), damageShown(e)));
    return e.cells;
}

qint64 entryId(const QString& text)
{
    bool number = false;
    const qint64 id = text.toLongLong(&number);
    // Ids start at 1: "0", "-3", "12a" and a number too large for 64 bits are refused with the
    // same message as an id that names no entry.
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
        // Comes before the test of e, so that a failed read is not reported as an unknown id.
        checkRead();
        if (!e) throw CommandFailure(UsageOrFile, texts::CliNoSuchEntry.arg(text));
        return *e;
    }
    // A read the store failed is said as such, never taken for an empty register.
    void checkRead() const
    {
        if (const siteregister::Failure f = store_.readFailure())
            throw CommandFailure(UsageOrFile, registerFailure(io_.registerLocation, f));
    }
    int importFolder(const QString& folder);

    // The invocation, the io and the store are borrowed and must outlive the run; args_ is a list
    // of its own.
    const Invocation& inv_;
    const CommandLineIo& io_;
    const int windowModem_;
    siteregister::SiteRegister& store_;
    const QStringList args_;
};

int RegisterRun::list()
{
    const std::vector<Entry> entries = store_.entries(inv_.object);
    checkRead();
    if (inv_.json) {
        QJsonArray list;
        for (const Entry& e : entries) {
            const bool damaged = e.damage != EntryDamage::None;
            // Scripts get the full digest and the time without conversion to local time, where the
            // lines for people show local time and the first 12 characters of the digest.
            QJsonObject item{
                {QStringLiteral("id"), e.id},
                {QStringLiteral("time"), e.time.toString(Qt::ISODate)},
                {QStringLiteral("kind"), damaged ? e.storedKind : siteregister::kindName(e.kind)},
                {QStringLiteral("result"), e.result},
                {QStringLiteral("object"), e.object},
                {QStringLiteral("installer"), e.installer},
                {QStringLiteral("computer"), e.computer},
                {QStringLiteral("port"), e.port},
                {QStringLiteral("terminal_version"), e.terminalVersion},
                {QStringLiteral("sha256"), e.sha256}};
            // The key exists only for damaged entries, so a script looks for its presence, not for
            // a value.
            if (damaged) item.insert(QStringLiteral("damaged"), damageShown(e));
            list.append(item);
        }
        io_.out(QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented)));
        return Success;
    }
    // What anyone put into the register reaches the terminal escaped.
    for (const Entry& e : entries)
        out(texts::CliEntryLine.arg(QString::number(e.id), localTime(e.time), kindShown(e),
                                    terminalText(e.result), terminalText(e.object),
                                    terminalText(e.installer), terminalText(e.sha256.left(12))));
    return Success;
}

int RegisterRun::show()
{
    const Entry e = entry(args_.at(0));
    // The order is tied to the placeholders of CliEntryDetails: id, time and kind are %1 to %3,
    // the twelve texts below are %4 to %15. A value put in between shifts the numbers of those
    // after it.
    QStringList values{QString::number(e.id), localTime(e.time), kindShown(e)};
    for (const QString* text :
         {&e.result, &e.failedSection, &e.message, &e.object, &e.installer, &e.computer,
          &e.programVersion, &e.port, &e.device, &e.adapterSerial, &e.terminalVersion, &e.sha256})
        values << terminalText(*text);
    out(filled(texts::CliEntryDetails, values));
    for (const siteregister::Note& n : e.notes)
        out(texts::CliEntryNote.arg(localTime(n.time), terminalText(n.installer),
                                    terminalText(n.text)));
    // What it holds said, it is refused as a configuration.
    (void)wholeCells(e);
    return Success;
}

int RegisterRun::get()
{
    // The cells are obtained before the call, so an unknown or damaged entry throws while the
    // output file is still untouched.
    writeConfiguration(inv_.output, wholeCells(entry(args_.at(0))));
    return Success;
}

int RegisterRun::note()
{
    // The returned Failure tests true when the note was not added. The note's time is taken in UTC
    // and becomes local only when shown.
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
    // Subfolders are searched as well, but linked folders are not followed. A folder that does not
    // exist gives no files and so a count of 0.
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
        // The entry's time is taken from the file's last change, not from the moment of the
        // import, and its message holds the full path.
        e.time = QFileInfo(path).lastModified().toUTC();
        e.result = QStringLiteral("completed");
        e.message = QFileInfo(path).absoluteFilePath();
        siteregister::stampEntry(e, io_.installer);
        e.object = siteregister::objectNumber(cells);
        e.cells = cells;
        const siteregister::SiteRegister::Recorded r = store_.record(e);
        // A positive id means the entry was recorded. The first failure ends the whole import,
        // with no further folders visited, and nothing here withdraws the entries recorded before
        // it.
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
    // Refers into a, which has to stay alive until the comparison is printed.
    const QByteArray& cells = wholeCells(a);
    QByteArray other;
    QString otherName;
    if (args_.size() == 2) {
        bool number = false;
        // An argument that is a number as a whole means an entry, anything else a file: "12" is
        // entry 12, while a file of that name can be given as "./12".
        args_.at(1).toLongLong(&number);
        otherName = args_.at(1);
        other =
            number ? wholeCells(entry(args_.at(1))) : readConfiguration(args_.at(1), inv_.anySize);
    } else {
        // The one before it in time, as the list shows them.
        const std::vector<Entry> all = store_.entries(a.object);
        checkRead();
        const auto at =
            std::find_if(all.begin(), all.end(), [&a](const Entry& e) { return e.id == a.id; });
        // The next element is taken as the earlier entry, which relies on entries() giving the
        // newest first: in a list of 9, 7, 4, entry 7 is compared with 4, and 4 has nothing before
        // it.
        if (at != all.end() && std::next(at) != all.end()) {
            other = wholeCells(entry(QString::number(std::next(at)->id)));
            otherName = QString::number(std::next(at)->id);
        }
        // Still empty when the entry is the last of the list or was not found in it.
        if (other.isEmpty())
            throw CommandFailure(UsageOrFile, texts::CliNoEarlierEntry.arg(QString::number(a.id),
                                                                           terminalText(a.object)));
    }
    // Equal bytes end the command without decoding. Any differing byte leads to the Differences
    // exit code, whatever compare() finds to list.
    if (cells == other) return Success;
    // The entry named first is the "after" side, even if the second argument is the newer one.
    const model::Configuration before = model::Configuration::decode(other);
    const model::Configuration after = model::Configuration::decode(cells);
    printComparison(io_, model::compare(before, after, windowModem_), before, after, otherName,
                    QString::number(a.id), inv_.cells);
    return Differences;
}

struct Subcommand {
    // The method to call on the RegisterRun once the register is open.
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
    // The methods index args_ without checking its size, so the smallest count given here is what
    // guarantees that the elements they use exist.
    static const std::map<QString, Subcommand> subcommands{
        {QStringLiteral("list"), {&RegisterRun::list, 0, 0}},
        {QStringLiteral("show"), {&RegisterRun::show, 1, 1}},
        {QStringLiteral("get"), {&RegisterRun::get, 1, 1, true}},
        {QStringLiteral("diff"), {&RegisterRun::diff, 1, 2}},
        {QStringLiteral("import"), {&RegisterRun::import, 1, Any}},
        {QStringLiteral("note"), {&RegisterRun::note, 2, 2}},
    };
    // The queue is looked at without the register, which may well be out of reach.
    if (inv.files.value(0) == QLatin1String("queue") && inv.files.size() == 1)
        return queueCommand(inv, io);
    // Without a subcommand the name is an empty text, which the table does not hold. "queue" with
    // further arguments is not found either and gets the same refusal.
    const auto found = subcommands.find(inv.files.value(0));
    const qsizetype args = inv.files.size() - 1;
    // The lookup is tested first because the later conditions read the found row. "note 5" has one
    // argument where two are needed and is refused; "diff 5" is within its one to two.
    if (found == subcommands.end() || args < found->second.fewest || args > found->second.most ||
        (found->second.needsOutput && inv.output.isEmpty()))
        throw CommandFailure(UsageOrFile, texts::CliRegisterSubcommand + texts::CliSeeHelp);
    OpenedRegister opened = openRegister(io.registerLocation);
    if (!opened.store) throw CommandFailure(UsageOrFile, opened.why);
    RegisterRun run(inv, io, windowModem, *opened.store);
    return (run.*found->second.run)();
}

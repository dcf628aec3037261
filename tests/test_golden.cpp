// Today's behaviour on a set of configuration images, held as data in tests/golden/ (one file per
// image, index.txt lists them): under both modem settings, the frames on the wire of the window's
// "Odczyt" and of "Programowanie" after it with what the terminal then holds, the cell accesses of
// "Otwórz" and "Zapisz" with the file saved, the output of qb7 show --json and qb7 export, and
// every message, dialog and label these showed. A change meant to keep behaviour keeps all of it.
//
// To record the data anew, run this program with QB7_RECORD_GOLDEN=1 (and no QB7_GOLDEN_PART): it
// writes tests/golden/ in the source tree instead of comparing, then checks what it wrote. Only do
// so for a change that is meant to change behaviour, and read the data's diff before committing.
#include <QtTest>

#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>

#include "AppTestMain.h"
#include "GoldenFile.h"
#include "GoldenItems.h"
#include "WindowFixture.h"
#include "editor/RadioGroup.h"
#include "link/Frames.h"
#include "terminal/SettingsFile.h"

namespace
{

using golden::Unit;

constexpr int ModemCount = 2;     // ModemType_RG: 0 "Enfora", 1 "Simcom"
constexpr int TracesPerModem = 6; // read, program, open, save, show, export
constexpr quint32 RandomSeed = 20251;
constexpr int RandomImages = 12;
const QString Reference = QStringLiteral("sample"); // the image other files are told against

struct Image {
    QString name;
    QString about;
    sim::Cells cells{};
};

sim::Cells sampleWith(std::initializer_list<std::pair<int, int>> cells)
{
    sim::Cells out = sim::sampleCells();
    for (const auto& [address, value] : cells)
        out[std::size_t(address)] = std::uint8_t(value);
    return out;
}

// The images, the reference first.
QList<Image> goldenImages()
{
    const sim::Cells sample = sim::sampleCells();
    QList<Image> images{
        {Reference, QStringLiteral("the simulator's sample configuration"), sample}};
    const QDir corpus(QStringLiteral(QB7_CONFIG_CORPUS));
    for (const QFileInfo& file :
         corpus.entryInfoList({QStringLiteral("*.qb7")}, QDir::Files, QDir::Name)) {
        const QByteArray bytes = fileBytes(file.filePath());
        if (bytes.size() != cellmap::CellCount) continue;
        Image image{QStringLiteral("corpus-") + file.baseName(),
                    QStringLiteral("fuzz/corpus/fuzz_config/") + file.fileName()};
        std::copy(bytes.begin(), bytes.end(), image.cells.begin());
        images << image;
    }
    // Half of them hold a listed item where a list's byte would stop "Programowanie" and
    // "Zapisz" with a conversion error, so that those run through too.
    QRandomGenerator random(RandomSeed);
    for (int i = 1; i <= RandomImages; ++i) {
        const bool listed = i > RandomImages / 2;
        Image image{
            QStringLiteral("random-%1").arg(i, 2, 10, QLatin1Char('0')),
            QStringLiteral("random cells, seed %1, with an access code%2")
                .arg(RandomSeed)
                .arg(listed ? QStringLiteral(", attempts cells 13 and 370 listed") : QString())};
        for (auto& cell : image.cells)
            cell = std::uint8_t(random.bounded(256u));
        // A code starting with 9 begins like a remote-connect frame: the simulator waits for the
        // line to go quiet before it takes it as a code, longer than the tests' patient time-out.
        for (int c = 0; c < cellmap::object::InstallerCode.count; ++c)
            image.cells[std::size_t(c)] = std::uint8_t(random.bounded(c == 0 ? 9u : 10u));
        if (listed) {
            image.cells[cellmap::sms::SendAttempts] = std::uint8_t(2 + random.bounded(4u));
            image.cells[cellmap::gprs::SendAttempts] = std::uint8_t(3 + random.bounded(13u));
        }
        images << image;
    }
    Image erased{QStringLiteral("erased-with-code"),
                 QStringLiteral("every cell 0xFF but the sample's access code")};
    erased.cells.fill(0xFF);
    std::copy_n(sample.begin(), cellmap::object::InstallerCode.count, erased.cells.begin());
    images << erased;
    images << Image{QStringLiteral("sample-all-paths"),
                    QStringLiteral("the sample, cell 10 = 0x0E"),
                    sampleWith({{cellmap::object::Paths, 0x0E}})};
    for (int retries : {2, 16, 0xFF})
        images << Image{QStringLiteral("sample-retries-%1").arg(retries),
                        QStringLiteral("the sample, cell 370 = %1").arg(retries),
                        sampleWith({{cellmap::gprs::SendAttempts, retries}})};
    for (int limit : {0xA5, 0xFF})
        images << Image{QStringLiteral("sample-limits-%1").arg(limit, 2, 16),
                        QStringLiteral("the sample, cells 24-27 = 0x%1").arg(limit, 2, 16),
                        sampleWith({{cellmap::rows::rateLimit(1), limit},
                                    {cellmap::rows::rateLimit(2), limit},
                                    {cellmap::rows::rateLimit(3), limit},
                                    {cellmap::rows::rateLimit(4), limit}})};
    return images;
}

QString goldenPath(const QString& name)
{
    return QDir(QStringLiteral(QB7_GOLDEN_DIR)).filePath(name);
}

// The access code an installer types: the image's own, or the sample's where the image holds
// none (the terminal then refuses it).
QString typedCode(const sim::Cells& cells)
{
    QString code;
    for (int c = 0; c < cellmap::object::InstallerCode.count; ++c) {
        if (cells[std::size_t(c)] > 9) return QString::fromLatin1(sim::SampleAccessCode);
        code += QChar(u'0' + cells[std::size_t(c)]);
    }
    return code;
}

// The frames on a wire, in order: a cell frame with its address (and a write's value), an access
// code without its digits, the others by name, and a byte that starts no frame by its value.
QStringList wireItems(const QByteArray& wire)
{
    using frames::Frame;
    const auto byteAt = [&wire](qsizetype i) { return i < wire.size() ? quint8(wire[i]) : -1; };
    const auto leadOf = [](Frame frame) { return int(frames::entry(frame).lead); };
    const auto address = [&](qsizetype i) { return byteAt(i + 1) << 8 | byteAt(i + 2); };
    const std::initializer_list<std::pair<Frame, const char*>> named{
        {Frame::Recovery, "recovery"},
        {Frame::EndOfProgramming, "end"},
        {Frame::Version, "version"},
        {Frame::RemoteDisconnect, "disconnect"}};
    QStringList items;
    for (qsizetype i = 0; i < wire.size();) {
        const int lead = byteAt(i);
        qsizetype digits = 0;
        while (digits < frames::AccessCodeLength && QChar::isDigit(uint(byteAt(i + digits))))
            ++digits;
        // A cell frame's second byte is an address's high octet, never a digit.
        if (digits == frames::AccessCodeLength && byteAt(i + digits) == frames::CR) {
            items << QStringLiteral("code");
            i += frames::wireLength(Frame::AccessCode);
            continue;
        }
        if (lead == leadOf(Frame::ReadCell) && byteAt(i + 3) == frames::CR) {
            items << QStringLiteral("r %1").arg(address(i));
            i += frames::wireLength(Frame::ReadCell);
            continue;
        }
        if (lead == leadOf(Frame::WriteCell) && byteAt(i + 4) == frames::CR) {
            items << QStringLiteral("w %1=%2")
                         .arg(address(i))
                         .arg(byteAt(i + 3), 2, 16, QLatin1Char('0'));
            i += frames::wireLength(Frame::WriteCell);
            continue;
        }
        const auto frame = std::find_if(named.begin(), named.end(), [&](const auto& f) {
            return lead == leadOf(f.first) && byteAt(i + 1) == frames::CR;
        });
        if (frame != named.end()) {
            items << QString::fromLatin1(frame->second);
            i += frames::wireLength(frame->first);
            continue;
        }
        items << QStringLiteral("byte-%1").arg(lead, 2, 16, QLatin1Char('0'));
        ++i;
    }
    return items;
}

// The cell accesses of a window's command on its own cells, in order: the one place that
// watches the cells.
QStringList cellAccesses(TForm1& form, const std::function<void()>& command)
{
    QStringList items;
    form.setCellObserver([&items](int address, bool write) {
        items << (write ? QStringLiteral("w %1") : QStringLiteral("r %1")).arg(address);
    });
    command();
    form.setCellObserver({});
    return items;
}

struct Recording {
    QString name;
    Unit unit;
    QStringList items;
};
using Recordings = QList<Recording>;

// What the window showed since the last look: its messages, how many dialogs it asked, the
// version label; forgotten afterwards, with the answers left unused.
QStringList outcome(WindowFixture& fx)
{
    QStringList items;
    for (const auto& [title, text] : fx.prompts().messages)
        items << QStringLiteral("box %1 | %2").arg(title, text);
    items << QStringLiteral("dialogs %1").arg(fx.prompts().dialogsShown);
    items << QStringLiteral("label ") + fx.form.named<QLabel>(QStringLiteral("TermTypeL"))->text();
    fx.prompts().messages.clear();
    fx.prompts().dialogsShown = 0;
    fx.prompts().answers.clear();
    fx.prompts().fileAnswers.clear();
    return items;
}

QString entryName(int modem, const QString& what)
{
    return QStringLiteral("modem %1: %2").arg(modem).arg(what);
}

void chooseModem(TForm1& form, int modem)
{
    form.named<RadioGroup>(QStringLiteral("ModemType_RG"))->setItemIndex(modem);
}

// "Odczyt", then "Programowanie" of what it read, each answered with the image's access code.
void recordTerminal(const Image& image, int modem, Recordings& out)
{
    WindowFixture fx(image.cells);
    chooseModem(fx.form, modem);
    fx.prompts().messages.clear();
    const auto command = [&](const QString& name, Command c) {
        fx.prompts().answers << typeCode(typedCode(image.cells));
        fx.run(c);
        out << Recording{entryName(modem, name + QStringLiteral(" wire")), Unit::Accesses,
                         wireItems(fx.sim->received())}
            << Recording{entryName(modem, name + QStringLiteral(" outcome")), Unit::Lines,
                         outcome(fx)};
        fx.sim->clearReceived();
    };
    command(QStringLiteral("read"), &TForm1::Odczyt1Click);
    // After a read that failed part way the terminal still takes the code for a cell frame.
    if (!fx.form.session.terminalLoginOpen) fx.shortTimeoutIfCodeUnanswered();
    command(QStringLiteral("program"), &TForm1::Programowanie1Click);
    out << Recording{entryName(modem, QStringLiteral("program cells")), Unit::Cells,
                     golden::cellItems(bytesOf(fx.sim->cells()))};
}

// "Otwórz" of the image as a file, then "Zapisz".
void recordFile(const Image& image, int modem, Recordings& out)
{
    WindowFixture fx(image.cells);
    chooseModem(fx.form, modem);
    fx.prompts().messages.clear();
    out << Recording{entryName(modem, QStringLiteral("open accesses")), Unit::Accesses,
                     cellAccesses(fx.form, [&] { fx.open(image.cells); })};
    out << Recording{entryName(modem, QStringLiteral("open outcome")), Unit::Lines, outcome(fx)};
    const QString saved = fx.path("saved.qb7");
    fx.prompts().fileAnswers << saved;
    out << Recording{entryName(modem, QStringLiteral("save accesses")), Unit::Accesses,
                     cellAccesses(fx.form, [&] { fx.run(&TForm1::Zapisz1Click); })};
    out << Recording{entryName(modem, QStringLiteral("save outcome")), Unit::Lines, outcome(fx)};
    out << Recording{entryName(modem, QStringLiteral("save file")), Unit::Cells,
                     QFileInfo::exists(saved) ? golden::cellItems(fileBytes(saved))
                                              : QStringList()};
}

// qb7 show --json and qb7 export of the image, run while the window works: in a folder of their
// own whose settings file holds the modem, their output going into files there.
class CliRuns
{
public:
    CliRuns(const Image& image, int modem) : modem_(modem)
    {
        Settings settings;
        settings.portName = QStringLiteral("COM1");
        settings.modemIndex = modem;
        writeFile(dir_.filePath(QString::fromLatin1(SettingsFileName)), formatSettings(settings));
        writeFile(dir_.filePath(QStringLiteral("config.qb7")), bytesOf(image.cells));
        const std::initializer_list<std::pair<const char*, QStringList>> commands{
            {"show",
             {QStringLiteral("show"), QStringLiteral("--json"), QStringLiteral("config.qb7")}},
            {"export", {QStringLiteral("export"), QStringLiteral("config.qb7")}}};
        for (const auto& [name, args] : commands) {
            auto& run =
                runs_.emplace_back(Run{QString::fromLatin1(name), std::make_unique<QProcess>()});
            run.process->setWorkingDirectory(dir_.path());
            run.process->setStandardOutputFile(output(run, "out"));
            run.process->setStandardErrorFile(output(run, "err"));
            run.process->start(QStringLiteral(QB7_BINARY), args);
        }
    }

    // Waits for them: their output, exit code and standard error, in order.
    void collect(Recordings& out)
    {
        for (Run& run : runs_) {
            // The window's commands may have run the event loop, which sees an end first.
            const bool finished = run.process->error() != QProcess::FailedToStart &&
                                  (run.process->state() == QProcess::NotRunning ||
                                   run.process->waitForFinished(TerminalWaitMs));
            const QByteArray stdOut = fileBytes(output(run, "out"));
            QStringList result{QStringLiteral("exit %1").arg(
                finished && run.process->exitStatus() == QProcess::NormalExit
                    ? run.process->exitCode()
                    : -1)};
            for (const QString& line :
                 QString::fromUtf8(fileBytes(output(run, "err"))).split(u'\n'))
                result << QStringLiteral("stderr ") + line;
            if (QString::fromUtf8(stdOut).toUtf8() != stdOut) result << QStringLiteral("not UTF-8");
            out << Recording{entryName(modem_, run.name + QStringLiteral(" stdout")), Unit::Lines,
                             QString::fromUtf8(stdOut).split(u'\n')}
                << Recording{entryName(modem_, run.name + QStringLiteral(" outcome")), Unit::Lines,
                             result};
        }
    }

private:
    struct Run {
        QString name;
        std::unique_ptr<QProcess> process;
    };

    QString output(const Run& run, const char* stream) const
    {
        return dir_.filePath(run.name + u'.' + QString::fromLatin1(stream));
    }

    int modem_;
    QTemporaryDir dir_;
    std::vector<Run> runs_;
};

Recordings recordImage(const Image& image)
{
    std::vector<std::unique_ptr<CliRuns>> cli;
    cli.reserve(ModemCount);
    for (int m = 0; m < ModemCount; ++m)
        cli.push_back(std::make_unique<CliRuns>(image, m));
    Recordings out{{QStringLiteral("image"), Unit::Bytes, golden::cellItems(bytesOf(image.cells))}};
    for (int m = 0; m < ModemCount; ++m) {
        recordTerminal(image, m, out);
        recordFile(image, m, out);
        cli[std::size_t(m)]->collect(out);
    }
    return out;
}

// A file of the data, its differences to the reference resolved.
std::optional<golden::Entries> readGolden(const QString& name)
{
    std::optional<golden::Entries> reference;
    const auto lookup = [&](const QString& of) -> const golden::Entries* {
        if (of != Reference || name == Reference) return nullptr;
        if (!reference) reference = readGolden(of);
        return reference ? &*reference : nullptr;
    };
    return golden::parseFile(fileBytes(goldenPath(name + QStringLiteral(".txt"))), lookup);
}

QByteArray imageOf(const golden::Entries& entries)
{
    const QStringList* image = golden::find(entries, QStringLiteral("image"));
    return image ? golden::cellsOf(golden::itemsOf(Unit::Bytes, *image)) : QByteArray();
}

void writeGolden(const Image& image, const Recordings& recordings)
{
    const QByteArray cells = bytesOf(image.cells);
    golden::Entries entries;
    for (const Recording& r : recordings)
        entries.append({r.name, golden::storedLines(r.unit, r.items, cells)});
    std::optional<golden::Entries> reference;
    if (image.name != Reference) reference = readGolden(Reference);
    const QStringList comments{image.name + QStringLiteral(": ") + image.about,
                               QStringLiteral("Recorded by test_golden; see index.txt.")};
    writeFile(goldenPath(image.name + QStringLiteral(".txt")),
              golden::formatFile(comments, entries, Reference,
                                 reference ? *reference : golden::Entries()));
}

QByteArray indexText(const QList<Image>& images)
{
    const int traces = int(images.size()) * ModemCount * TracesPerModem;
    QStringList lines{
        QStringLiteral("# %1 images, %2 traces: under each of the %3 modem settings (ModemType_RG "
                       "items), for every image")
            .arg(images.size())
            .arg(traces)
            .arg(ModemCount),
        QStringLiteral("# \"Odczyt\" and \"Programowanie\" on the wire, \"Otwórz\" and \"Zapisz\" "
                       "as cell accesses,"),
        QStringLiteral("# qb7 show --json and qb7 export. Written by test_golden with "
                       "QB7_RECORD_GOLDEN=1; one file NAME.txt per image:")};
    for (const Image& image : images)
        lines << image.name + QStringLiteral("\t") + image.about;
    return (lines.join(u'\n') + u'\n').toUtf8();
}

} // namespace

class TestGolden : public QObject
{
    Q_OBJECT

    const QList<Image> images_ = goldenImages();
    const bool record_ = qgetenv("QB7_RECORD_GOLDEN") == "1";

private slots:
    void initTestCase()
    {
        if (record_) QVERIFY(QDir().mkpath(QStringLiteral(QB7_GOLDEN_DIR)));
    }

    // QB7_GOLDEN_PART=k/n takes every n-th image from the k-th on, so that CTest runs the parts
    // side by side; without it, all of them.
    void behaviour_data()
    {
        QTest::addColumn<int>("image");
        const QStringList part = qEnvironmentVariable("QB7_GOLDEN_PART").split(u'/');
        const int parts = part.size() == 2 ? qMax(1, part[1].toInt()) : 1;
        const int first = part.size() == 2 ? part[0].toInt() - 1 : 0;
        for (int i = 0; i < images_.size(); ++i)
            if (i % parts == first) QTest::newRow(qPrintable(images_[i].name)) << i;
    }

    void behaviour()
    {
        QFETCH(int, image);
        const Image& im = images_[image];
        const Recordings recordings = recordImage(im);
        if (record_) writeGolden(im, recordings);

        const std::optional<golden::Entries> stored = readGolden(im.name);
        QVERIFY2(stored, qPrintable(QStringLiteral("%1.txt is missing or unreadable; record it "
                                                   "with QB7_RECORD_GOLDEN=1")
                                        .arg(im.name)));
        const QByteArray storedImage = imageOf(*stored);
        QStringList differences;
        for (const Recording& r : recordings) {
            const QStringList* lines = golden::find(*stored, r.name);
            const QString difference =
                lines ? golden::firstDifference(
                            r.unit, golden::itemsOf(r.unit, *lines, storedImage), r.items)
                      : QStringLiteral("not recorded");
            if (!difference.isEmpty())
                differences << QStringLiteral("image %1, %2: %3").arg(im.name, r.name, difference);
        }
        for (const auto& [name, lines] : *stored)
            if (std::none_of(recordings.begin(), recordings.end(),
                             [&name = name](const Recording& r) { return r.name == name; }))
                differences
                    << QStringLiteral("image %1, %2: recorded, no longer made").arg(im.name, name);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
    }

    // The image set itself, and nothing in the folder beside it.
    void index()
    {
        const QByteArray expected = indexText(images_);
        if (record_) writeFile(goldenPath(QStringLiteral("index.txt")), expected);
        QCOMPARE(QString::fromUtf8(fileBytes(goldenPath(QStringLiteral("index.txt")))),
                 QString::fromUtf8(expected));
        QStringList files{QStringLiteral("index.txt")};
        for (const Image& image : images_)
            files << image.name + QStringLiteral(".txt");
        files.sort();
        const QDir folder(QStringLiteral(QB7_GOLDEN_DIR));
        if (record_) // an image no longer in the set leaves no file behind
            for (const QString& file : folder.entryList(QDir::Files))
                if (!files.contains(file)) QVERIFY(QFile::remove(folder.filePath(file)));
        QCOMPARE(folder.entryList(QDir::Files, QDir::Name), files);
    }
};

QB7_APP_TEST_MAIN(TestGolden)
#include "test_golden.moc"

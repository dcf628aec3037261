// qb7, the command line, against the simulated terminal over a pseudo-terminal: its files against
// the window's, the text form's round trip, backup and verify, diff, and the failures with their
// exit codes; and the frame trace's lines. qb7 runs inside the test on the link's pause hook, so
// that no frame pause is slept; the round trip through the text form runs the real executable.
#include <QtTest>

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTranslator>
#include <filesystem>
#include <map>
#include <memory>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

#include "AppTestMain.h"
#include "CellHelpers.h"
#include "DialogAnswers.h"
#include "FileHelpers.h"
#include "ModelImages.h"
#include "PdfText.h"
#include "ScriptedPrompts.h"
#include "TestTerminal.h"
#include "app/TForm1.h"
#include "app/TPasswordDlg.h"
#include "base/Guard.h"
#include "base/Messages.h"
#include "cli/CommandLine.h"
#include "cli/Language.h"
#include "cli/OutputFiles.h"
#include "image/CellMap.h"
#include "image/ConfigImage.h"
#include "link/FrameTrace.h"
#include "model/CellWalk.h"
#include "register/SiteRegister.h"
#include "sim/SampleConfig.h"
#include "sim/TerminalSimulator.h"

namespace
{

const QString Code = QString::fromLatin1(sim::SampleAccessCode);

struct Result {
    int exitCode = -1;
    QString out;
    QString err;
};

int countOf(const QString& text, const QString& part)
{
    return int(text.count(part));
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<sim::TerminalSimulator> sim_;

    QString path(const char* name) const { return dir_->filePath(QString::fromLatin1(name)); }

    // qb7 as a call: its folder and access code the test's, its output kept, no one at a terminal
    // to type a code, and the pauses between frame and reply not slept.
    // The site register of the next in-process runs; none: nothing is recorded.
    QString register_;

    Result qb7(const QStringList& args, const QString& code = Code)
    {
        Result r;
        CommandLineIo io;
        io.registerLocation = register_;
        io.installer = QStringLiteral("Jan Kowalski");
        io.out = [&r](const QString& text) { r.out += text; };
        io.err = [&r](const QString& text) { r.err += text; };
        io.startFolder = dir_->path();
        io.accessCodeVariable = code;
        io.typedCode = [] { return std::optional<QString>(); };
        io.pauseHook = [](int) {};
        r.exitCode = runCommandLine(QStringList{QStringLiteral("qb7")} << args, io);
        return r;
    }
    // The qb7 executable in the test's folder, its access code in the environment, in this
    // language whatever the machine's; its pauses are slept.
    Result qb7Process(const QStringList& args, const QString& code = Code,
                      const QString& language = QStringLiteral("C.UTF-8"))
    {
        QProcess process;
        process.setWorkingDirectory(dir_->path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QB7_ACCESS_CODE"), code);
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            env.remove(QLatin1String(variable));
        env.insert(QStringLiteral("LANG"), language);
        // Never the user's own register.
        env.insert(QStringLiteral("QB7_REGISTER"),
                   register_.isEmpty() ? path("process-register.sqlite") : register_);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(QB7_BINARY), args);
        if (!process.waitForFinished(120000)) return {};
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    // A terminal command on the simulator's port.
    Result onTerminal(QStringList args, const QString& code = Code)
    {
        return qb7(args << QStringLiteral("-p") << sim_->slavePath(), code);
    }
    Result onTerminalProcess(QStringList args)
    {
        return qb7Process(args << QStringLiteral("-p") << sim_->slavePath());
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        sim_ = makeTerminal();
    }

    void cleanup()
    {
        register_.clear(); // a test that failed half-way leaves none to the next
        sim_.reset();
        dir_.reset();
    }

    // "qb7 read" writes the very bytes of "Odczyt" then "Zapisz" in the window, and its trace has
    // one line per exchange with the access code masked.
    void readMatchesTheWindow()
    {
        const Result r = onTerminal({"read", "-o", path("cli.qb7"), "--trace", path("trace.txt")});
        QCOMPARE(r.exitCode, 0);
        const int readFrames = sim_->frameCount(frames::Frame::ReadCell);
        QVERIFY(readFrames > 800);

        ScopedScriptedPrompts prompts;
        TForm1 form(path("prog_qb7.cfg"));
        TPasswordDlg password;
        form.PasswordDlg = &password;
        form.session.ComPort1.setPort(sim_->slavePath());
        skipPauses(form.session.link);
        patientTimeouts(form.session.ComPort1);
        (*prompts).answers << typeCode(Code);
        runGuarded([&] { form.Odczyt1Click(); });
        (*prompts).fileAnswers << path("window.qb7");
        runGuarded([&] { form.Zapisz1Click(); });
        QCOMPARE(fileBytes(path("cli.qb7")).toHex(), fileBytes(path("window.qb7")).toHex());

        const QString trace = QString::fromUtf8(fileBytes(path("trace.txt")));
        const QStringList lines = trace.split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(lines.value(0).contains("> ** ** ** ** ** 0D  < 2A  login: code accepted"));
        QVERIFY(!trace.contains("32 34 36 38 30"));
        QCOMPARE(countOf(trace, "  read cell "), readFrames);
        QVERIFY(trace.contains("> 31 00 05 0D  < 31 0D  read cell 5 = 0x31"));
        QVERIFY(lines.last().contains("end of login"));
    }

    // Read, show, export, edit, import, then program with a backup and verify: the terminal ends
    // up holding the edited values, the backup the cells it held before. The export and the
    // programming are the executable's own: its output flushed before a command on files ends the
    // process at once, the access code from its environment, a read, a programming and a verify
    // in one run, and nothing of Qt's on standard error.
    void roundTripThroughText()
    {
        QCOMPARE(onTerminal({"read", "-q", "-o", path("site.qb7")}).exitCode, 0);
        const Result shown = qb7({"show", path("site.qb7")});
        QCOMPARE(shown.exitCode, 0);
        QVERIFY(shown.out.contains(
            QRegularExpression("\\n  nob +Dane obiektu / Numer obiektu = \"1234\"\\n")));
        QVERIFY(shown.out.contains("Kod dostępu instalatora = \"*****\""));
        QVERIFY(!shown.out.contains(Code));
        const QJsonArray json =
            QJsonDocument::fromJson(qb7({"show", "--json", path("site.qb7")}).out.toUtf8()).array();
        QCOMPARE(json.size(), countOf(shown.out, "\n  "));
        QCOMPARE(json.at(0).toObject().value("caption").toString(),
                 QString("Dane obiektu / Numer obiektu"));

        Result text = qb7Process({"export", path("site.qb7")});
        QCOMPARE(text.exitCode, 0);
        QCOMPARE(text.out, qb7({"export", path("site.qb7")}).out);
        writeFile(path("site.txt"), text.out.toUtf8());
        // The sample holds numbers without their leading zeros ("10" in a delay) and empty phone
        // numbers: the same values a person types, so its export needs no base to come back.
        for (const QStringList& base : {QStringList{}, QStringList{"--base", path("site.qb7")}}) {
            const Result same =
                qb7(QStringList{"import", path("site.txt"), "-o", path("same.qb7")} << base);
            QVERIFY2(same.exitCode == 0, qPrintable(same.err));
            QCOMPARE(fileBytes(path("same.qb7")).toHex(), fileBytes(path("site.qb7")).toHex());
        }
        const QStringList base{"--base", path("site.qb7")};

        text.out.replace("nob = \"1234\"", "nob = \"4321\"");
        text.out.replace(QRegularExpression("line1.alarm_text = \"[^\"]*\""),
                         "line1.alarm_text = \"Drzwi tył\"");
        writeFile(path("edited.txt"), text.out.toUtf8());
        QCOMPARE(qb7(QStringList{"import", path("edited.txt"), "-o", path("edited.qb7")} << base)
                     .exitCode,
                 0);

        const sim::Cells before = sim_->cells();
        const Result programmed = onTerminalProcess(
            {"program", path("edited.qb7"), "--backup", path("before.qb7"), "--verify", "-q"});
        QCOMPARE(programmed.exitCode, 0);
        QCOMPARE(programmed.err, QString());
        QCOMPARE(fileBytes(path("before.qb7")).toHex(), fileBytes(path("site.qb7")).toHex());
        const sim::Cells after = sim_->cells();
        QCOMPARE(bytesOf(after).mid(5, 4), QByteArray("4321"));
        // In the terminal's code page, padded with spaces.
        QCOMPARE(bytesOf(after).mid(cellmap::rows::alarmText(1).start, 12),
                 QByteArray("Drzwi ty\xB3   "));
        QCOMPARE(bytesOf(before).mid(10, 1), bytesOf(after).mid(10, 1));
    }

    // A call leaves the caller's prompts as they were, whatever the command did with them; its
    // messages go to its standard error alone.
    void callLeavesTheCallersState_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("show") << QStringList{"show", "site.qb7"};
        QTest::newRow("program") << QStringList{"program", "site.qb7", "--verify"};
        QTest::newRow("refused") << QStringList{"import", "missing.txt", "-o", "out.qb7"};
    }
    void callLeavesTheCallersState()
    {
        QFETCH(QStringList, args);
        writeFile(path("site.qb7"), bytesOf(sim::sampleCells("4321")));
        for (QString& a : args)
            if (a.contains(u'.')) a = path(qPrintable(a));
        ScopedScriptedPrompts prompts;
        const Result r = args.first() == "program" ? onTerminal(args) : qb7(args);
        QVERIFY2(r.exitCode == (args.first() == "import" ? 2 : 0), qPrintable(r.err));
        QCOMPARE(&::prompts(), &*prompts);
        QCOMPARE((*prompts).messages.size(), 0);
    }

    // Without --base, a new configuration's own export imports back to the same file.
    void newConfigurationRoundTrip()
    {
        writeFile(path("one.txt"), "nob = \"0\"\n");
        QCOMPARE(qb7({"import", path("one.txt"), "-o", path("new.qb7")}).exitCode, 0);
        const Result text = qb7({"export", path("new.qb7")});
        writeFile(path("new.txt"), text.out.toUtf8());
        QCOMPARE(qb7({"import", path("new.txt"), "-o", path("same.qb7")}).exitCode, 0);
        QCOMPARE(fileBytes(path("same.qb7")).toHex(), fileBytes(path("new.qb7")).toHex());
    }

    // A terminal that alters a written cell fails the verify, by field; one that refuses a cell
    // stops the backup read before anything is written; a wrong code or a missing port ends the
    // command with its own code.
    void terminalFailures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        QTest::addColumn<bool>("writes");
        QTest::newRow("altered") << "alter" << Code << "" << 1 << "nob" << true;
        QTest::newRow("refused") << "refuse" << Code << "" << 5 << "Błąd wczytania sekcji 10"
                                 << false;
        QTest::newRow("wrong code")
            << ""
            << "11111"
            << "" << 4
            << "Brak komunikacji z terminalem lub błędny kod: Terminal na %1 odpowiada, ale nie "
               "przyjął kodu dostępu"
            << false;
        QTest::newRow("no port") << "" << Code << "/dev/qb7-missing" << 3
                                 << "port /dev/qb7-missing: Błąd połączenia RS: Nie można "
                                    "otworzyć portu /dev/qb7-missing: brak urządzenia "
                                    "/dev/qb7-missing"
                                 << false;
    }

    // With no settings file and no device behind COM1, qb7 takes the one adapter the system
    // reports, as the window does on its first start.
    void firstStartTakesTheOneAdapter()
    {
        const QString byId = QStringLiteral("/dev/serial/by-id/usb-qb7-test-adapter-if00-port0");
        const ScopedPortLister ports([&byId] {
            return QList<DetectedPort>{
                {QStringLiteral("/dev/qb7-no-ttyUSB9"), byId, QStringLiteral("Test UART"), {}, {}}};
        });
        QVERIFY(!QFile::exists(path("prog_qb7.cfg")));
        const Result r = qb7({"read", "-o", path("x.qb7")});
        QCOMPARE(r.exitCode, 3);
        QVERIFY2(r.err.contains(QStringLiteral("port %1: ").arg(byId)), qPrintable(r.err));
    }

    void terminalFailures()
    {
        QFETCH(QString, fault);
        QFETCH(QString, code);
        QFETCH(QString, port);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        QFETCH(bool, writes);
        writeFile(path("site.qb7"), bytesOf(sim::sampleCells("4321")));
        sim::Faults faults;
        if (fault == "alter") faults.alteredCells = {5};
        if (fault == "refuse") faults.refusedCells = {5};
        sim_->setFaults(faults);
        QStringList args{"program",          path("site.qb7"), "--backup",
                         path("before.qb7"), "--verify",       "-q"};
        const Result r = port.isEmpty() ? onTerminal(args, code) : qb7(args << "-p" << port, code);
        QCOMPARE(r.exitCode, exitCode);
        if (says.contains("%1")) says = says.arg(sim_->slavePath()); // the device it failed on
        QVERIFY2((r.out + r.err).contains(says), qPrintable(r.out + r.err));
        QCOMPARE(r.err.count(u'\n'), 1); // one line says what failed
        QCOMPARE(sim_->frameCount(frames::Frame::WriteCell) > 0, writes);
        QCOMPARE(QFile::exists(path("before.qb7")), writes);
    }

    // The port of a read: a device's short name, or, without -p, the port remembered on the
    // settings file's eighth line (a detected port chosen in the window). qb7 ports lists the
    // ports and what COM1..COM8 open; the executable looks in the folder it was started in.
    void portNames()
    {
        const QString device = sim_->slavePath();
        const Result shortName =
            qb7({"read", "-q", "-o", path("a.qb7"), "-p", device.mid(QString("/dev/").size())});
        QCOMPARE(shortName.exitCode, 0);
        writeFile(path("prog_qb7.cfg"), "COM7\nE\n0\n\n\n\n24680\n" + device.toLocal8Bit());
        const Result remembered = qb7({"read", "-q", "-o", path("b.qb7")});
        QCOMPARE(remembered.exitCode, 0);
        QCOMPARE(fileBytes(path("b.qb7")), fileBytes(path("a.qb7")));

        for (const Result& ports : {qb7({"ports"}), qb7Process({"ports"})}) {
            QCOMPARE(ports.exitCode, 0);
            QVERIFY2(
                ports.out.contains(QString("COM1..COM8 (COMn links in %1):").arg(dir_->path())),
                qPrintable(ports.out));
            QVERIFY2(ports.out.contains("  COM8  /dev/ttyS7"), qPrintable(ports.out));
        }
    }

    // A code longer than the login dialog takes, from either source, is refused before the port
    // sees a frame.
    void overlongCodeSendsNothing_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::newRow("QB7_ACCESS_CODE") << false;
        QTest::newRow("--code-file") << true;
    }

    void overlongCodeSendsNothing()
    {
        QFETCH(bool, fromFile);
        const QString code = "123456";
        writeFile(path("code.txt"), code.toLatin1() + "\n");
        QStringList args{"read", "-o", path("cli.qb7"), "-q"};
        if (fromFile) args << "--code-file" << path("code.txt");
        const Result r = onTerminal(args, fromFile ? QString() : code);
        QCOMPARE(r.exitCode, 4);
        QCOMPARE(r.err, QString("qb7: the access code is longer than the 5 characters the login "
                                "dialog takes\n"));
        QCOMPARE(sim_->frameCount(frames::Frame::AccessCode), 0);
        QVERIFY(!QFile::exists(path("cli.qb7")));
    }

    // Each read, programming and verify leaves one entry, whose cells are what the terminal held
    // (read) or what was written (programming); `qb7 register` lists, shows, gets and compares
    // them, brings files in and adds notes; --no-register records nothing; a register that cannot
    // be written costs the run nothing but one line.
    void runsAreRecorded()
    {
        register_ = path("register.sqlite");
        QVERIFY(onTerminal({"read", "-o", path("read.qb7")}).exitCode == 0);
        QByteArray changed = fileBytes(path("read.qb7"));
        writeFile(path("changed.qb7"), changed);
        const Result programmed = onTerminal({"program", path("changed.qb7"), "--verify"});
        QVERIFY2(programmed.exitCode == 0, qPrintable(programmed.err));
        QCOMPARE(onTerminal({"read", "-o", path("quiet.qb7"), "--no-register"}).exitCode, 0);

        const Result listed = qb7({"register", "list", "--json"});
        QCOMPARE(listed.exitCode, 0);
        const QJsonArray entries = QJsonDocument::fromJson(listed.out.toUtf8()).array();
        QCOMPARE(entries.size(), 3);
        QStringList kinds;
        for (const auto& e : entries) {
            kinds << e[QStringLiteral("kind")].toString();
            QCOMPARE(e[QStringLiteral("object")].toString(), QString("1234"));
            QCOMPARE(e[QStringLiteral("result")].toString(), QString("completed"));
            QCOMPARE(e[QStringLiteral("installer")].toString(), QString("Jan Kowalski"));
            QVERIFY(
                QDateTime::fromString(e[QStringLiteral("time")].toString(), Qt::ISODate).isValid());
        }
        QCOMPARE(kinds, (QStringList{"verify", "program", "read"}));
        const QString readId = QString::number(entries[2][QStringLiteral("id")].toInteger());
        QVERIFY(qb7({"register", "get", readId, "-o", path("got.qb7")}).exitCode == 0);
        QCOMPARE(fileBytes(path("got.qb7")), fileBytes(path("read.qb7")));
        QCOMPARE(entries[2][QStringLiteral("sha256")].toString(),
                 QString::fromLatin1(QCryptographicHash::hash(fileBytes(path("read.qb7")),
                                                              QCryptographicHash::Sha256)
                                         .toHex()));
        const QString programId = QString::number(entries[1][QStringLiteral("id")].toInteger());
        QVERIFY(qb7({"register", "get", programId, "-o", path("written.qb7")}).exitCode == 0);
        QCOMPARE(fileBytes(path("written.qb7")), fileBytes(path("changed.qb7")));
        QVERIFY(
            qb7({"register", "show", programId}).out.contains("  port:      " + sim_->slavePath()));
        QCOMPARE(qb7({"register", "diff", programId, readId}).exitCode, 0);

        // Files brought in, compared, noted; nothing there changes.
        QByteArray other = fileBytes(path("read.qb7"));
        other.replace(5, 4, "4321");
        QDir().mkpath(path("old/visits"));
        writeFile(path("old/visits/site.qb7"), other);
        writeFile(path("old/not-a-configuration.qb7"), "short");
        const Result imported = qb7({"register", "import", path("old")});
        QVERIFY2(imported.err.contains("brought 1 file(s)"), qPrintable(imported.err));
        const QJsonArray objects4321 =
            QJsonDocument::fromJson(
                qb7({"register", "list", "--object", "4321", "--json"}).out.toUtf8())
                .array();
        QCOMPARE(objects4321.size(), 1);
        QCOMPARE(objects4321[0][QStringLiteral("kind")].toString(), QString("file"));
        const QString fileId = QString::number(objects4321[0][QStringLiteral("id")].toInteger());
        const Result differs = qb7({"register", "diff", fileId, readId});
        QCOMPARE(differs.exitCode, 1);
        QVERIFY2(differs.out.contains("nob  Dane obiektu / Numer obiektu: \"1234\" -> \"4321\""),
                 qPrintable(differs.out));
        QVERIFY(qb7({"register", "note", readId, "wymiana akumulatora"}).exitCode == 0);
        QVERIFY(qb7({"register", "show", readId}).out.contains("): wymiana akumulatora"));
        QCOMPARE(qb7({"register", "show", "999"}).exitCode, 2);
        QCOMPARE(qb7({"register", "erase", readId}).exitCode, 2);

        // A damaged register: the read goes through, the file left as it is, and the entry waits
        // in the queue beside it, said once.
        register_ = path("damaged.sqlite");
        writeFile(register_, QByteArray(4096, 'x'));
        const Result unrecorded = onTerminal({"read", "-o", path("anyway.qb7")});
        QCOMPARE(unrecorded.exitCode, 0);
        QCOMPARE(fileBytes(path("anyway.qb7")), fileBytes(path("read.qb7")));
        QCOMPARE(unrecorded.err.count("waits in the local queue"), 1);
        QCOMPARE(fileBytes(register_), QByteArray(4096, 'x'));
        QCOMPARE(siteregister::SiteRegister::open(register_ + ".queue.sqlite")
                     .store->undelivered()
                     .size(),
                 std::size_t(1));
        register_.clear();
    }

    // The register never stands between the installer and the terminal: with the register locked
    // by another program the read's file is written and the entry waits in the queue beside it;
    // a programming cut by a line that hangs up is recorded as failed, with why.
    void registerNeverInTheWay()
    {
        register_ = path("locked.sqlite");
        QVERIFY(siteregister::SiteRegister::open(register_).store);
        {
            QSqlDatabase locker = siteregister::storeConnection(register_, "locker");
            QVERIFY(locker.open());
            QSqlQuery q(locker);
            QVERIFY(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            const Result r = onTerminal({"read", "-o", path("kept.qb7")});
            QCOMPARE(r.exitCode, 0);
            QCOMPARE(fileBytes(path("kept.qb7")).size(), 1024);
            QVERIFY2(r.err.contains("waits in the local queue"), qPrintable(r.err));
            q.exec(QStringLiteral("ROLLBACK"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
        const Result waiting = qb7({"register", "queue"});
        QCOMPARE(waiting.exitCode, 0);
        QVERIFY2(waiting.out.contains(": 1 entries wait for the register\n"),
                 qPrintable(waiting.out));
        QCOMPARE(waiting.out.count("  read  completed  object "), 1);

        sim::Faults faults;
        faults.hangUpAfterFrames = 300;
        sim_->setFaults(faults);
        writeFile(path("site.qb7"), bytesOf(sim::sampleCells("4321")));
        const Result cut = onTerminal({"program", path("site.qb7"), "-q"});
        QCOMPARE(cut.exitCode, 3);
        // The queued read went on with the programming's entry, oldest first.
        const std::vector<siteregister::Entry> entries =
            siteregister::SiteRegister::open(register_).store->entries();
        QCOMPARE(entries.size(), std::size_t(2));
        QCOMPARE(entries[1].kind, siteregister::EntryKind::Read);
        QCOMPARE(entries[0].kind, siteregister::EntryKind::Program);
        QCOMPARE(entries[0].result, QString("failed"));
        QVERIFY2(!entries[0].message.isEmpty(), "the cut says why");
        QVERIFY(!entries[0].failedSection.isEmpty());
        QVERIFY(qb7({"register", "queue"}).out.contains("no entry waits for the register"));

        // Pages of the file damaged under its schema: said as damaged, not listed as empty.
        register_ = path("pages.sqlite");
        {
            auto store = siteregister::SiteRegister::open(register_).store;
            siteregister::Entry e = entries[1];
            e.cells = fileBytes(path("kept.qb7"));
            for (int i = 0; i < 200; ++i) {
                e.uuid.clear();
                QVERIFY(store->record(e).id > 0);
            }
        }
        QFile pages(register_);
        QVERIFY(pages.open(QIODevice::ReadWrite));
        QVERIFY(pages.size() > 200000);
        pages.seek(65536);
        pages.write(QByteArray(131072, 'x'));
        pages.close();
        const Result damaged = qb7({"register", "list"});
        QCOMPARE(damaged.exitCode, 2);
        QVERIFY2(damaged.err.contains("not a register qb7 can read"), qPrintable(damaged.err));
        register_.clear();
    }

    // Entries someone put into the register by hand: a kind qb7 never records, cells that are not
    // a configuration's, cells their digest does not name are listed as damaged and refused as
    // configurations, nothing written; and what the rows say reaches the terminal escaped.
    void damagedEntriesAreListedNeverUsed()
    {
        register_ = path("hostile.sqlite");
        QVERIFY(siteregister::SiteRegister::open(register_).store);
        const QByteArray whole = bytesOf(sim::sampleCells());
        const auto insert = [this](const QString& kind, const QString& installer,
                                   const QByteArray& cells, const QByteArray& digestOf) {
            qint64 id = 0;
            {
                QSqlDatabase db = siteregister::storeConnection(register_, "hostile");
                QSqlQuery q(db);
                if (db.open() &&
                    q.prepare("INSERT INTO entries (recorded, installer, computer, "
                              "program_version, kind, result, failed_section, message, port, "
                              "device, adapter_serial, terminal_version, object, remote_object, "
                              "cells, sha256) VALUES ('2027-01-01T00:00:00.000Z', ?, '', '', ?, "
                              "'completed', '', '', '', '', '', '', '1234', '', ?, ?)")) {
                    q.addBindValue(installer);
                    q.addBindValue(kind);
                    q.addBindValue(cells);
                    q.addBindValue(QString::fromLatin1(
                        QCryptographicHash::hash(digestOf, QCryptographicHash::Sha256).toHex()));
                    if (q.exec()) id = q.lastInsertId().toLongLong();
                }
            }
            QSqlDatabase::removeDatabase("hostile");
            return QString::number(id);
        };
        const QString good = insert("read", "Jan \x1b]0;przejęty\x07\u202e %9", whole, whole);
        const QString shortOne = insert("read", "x", "12345", "12345");
        const QString unknown = insert("wipe", "x", whole, whole);
        const QString foreign = insert("program", "x", whole, "another");
        QVERIFY(good != "0" && foreign != "0");

        const Result listed = qb7({"register", "list"});
        QCOMPARE(listed.exitCode, 0);
        QVERIFY2(listed.out.contains(" wipe (damaged) "), qPrintable(listed.out));
        QVERIFY2(listed.out.contains("Jan \\x1B]0;przejęty\\x07\\u202E"), qPrintable(listed.out));
        QVERIFY(!listed.out.contains(u'\x1b') && !listed.out.contains(u'\x07'));
        const QJsonArray entries =
            QJsonDocument::fromJson(qb7({"register", "list", "--json"}).out.toUtf8()).array();
        QCOMPARE(entries.size(), 4);
        QCOMPARE(entries[1][QStringLiteral("kind")].toString(), QString("wipe"));
        QCOMPARE(entries[1][QStringLiteral("damaged")].toString(),
                 QString("kind \"wipe\" is none qb7 records"));
        QVERIFY(!entries[3].toObject().contains(QStringLiteral("damaged")));

        struct Refused {
            QStringList args;
            QString said;
        };
        const Refused refused[]{
            {{"get", shortOne, "-o", path("short.qb7")},
             "entry " + shortOne + " is damaged (5 bytes of cells, not 1024)"},
            {{"get", foreign, "-o", path("foreign.qb7")},
             "entry " + foreign + " is damaged (the cells are not the ones their sha256 names)"},
            {{"diff", good, unknown}, "entry " + unknown + " is damaged (kind \"wipe\""},
            {{"diff", shortOne, good}, "entry " + shortOne + " is damaged"},
            {{"diff", unknown}, "entry " + unknown + " is damaged"},
            {{"show", unknown}, "entry " + unknown + " is damaged"},
        };
        for (const Refused& r : refused) {
            const Result run = qb7(QStringList{"register"} + r.args);
            QVERIFY2(run.exitCode == 2, qPrintable(r.args.join(u' ')));
            QVERIFY2(run.err.contains(r.said), qPrintable(run.err));
        }
        QVERIFY(!QFile::exists(path("short.qb7")) && !QFile::exists(path("foreign.qb7")));
        QVERIFY(qb7({"register", "show", unknown}).out.contains("  kind:      wipe (damaged)\n"));
        const Result shown = qb7({"register", "show", good});
        QCOMPARE(shown.exitCode, 0);
        QVERIFY2(shown.out.contains("  installer: Jan \\x1B]0;przejęty\\x07\\u202E %9\n"),
                 qPrintable(shown.out));
        QVERIFY(qb7({"register", "get", good, "-o", path("good.qb7")}).exitCode == 0);
        QCOMPARE(fileBytes(path("good.qb7")), whole);
        register_.clear();
    }

    // A register out of reach is named without the password its URI holds.
    void registerNamedWithoutPassword()
    {
        register_ = QStringLiteral("postgresql://jan:tajne@/register?password=tajne&host=") +
                    path("no-server");
        const Result listed = qb7({"register", "list"});
        QCOMPARE(listed.exitCode, 2);
        QVERIFY2(listed.err.contains(QStringLiteral("postgresql://jan@/register?host=") +
                                     path("no-server") + ": the register cannot be opened"),
                 qPrintable(listed.err));
        QVERIFY2(!listed.err.contains("tajne"), qPrintable(listed.err));
        register_.clear();
    }

    // Under a Polish locale qb7 says its own texts in Polish, its help and its errors alike; under
    // any other, English. Every text of its own has a Polish one, with the same placeholders.
    void speaksTheUsersLanguage()
    {
        const Result polish = qb7Process({"--help"}, Code, QStringLiteral("pl_PL.UTF-8"));
        QVERIFY2(polish.out.startsWith("Użycie: qb7 POLECENIE [opcje]\n"), qPrintable(polish.out));
        QVERIFY(polish.out.contains("Kody wyjścia:"));
        const Result refused =
            qb7Process({"show", path("missing.qb7")}, Code, QStringLiteral("pl_PL.UTF-8"));
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(refused.err.contains("missing.qb7: nie można odczytać"), qPrintable(refused.err));
        QVERIFY(qb7Process({"--help"}).out.startsWith("Usage: qb7 COMMAND [options]\n"));

        QVERIFY(speaksPolish({"pl-PL", "en-US"}) && !speaksPolish({"en-US", "pl-PL"}) &&
                !speaksPolish({}));
        QTranslator catalogue;
        QVERIFY(loadPolishCatalogue(catalogue));
        const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
        const auto placeholders = [&placeholder](const QString& text) {
            QStringList found;
            for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
                found << m.captured();
            found.sort();
            return found;
        };
        for (const Message* m : messageCatalogue()) {
            if (!QLatin1String(m->name).startsWith(QLatin1String("Cli"))) continue;
            const QString polishText = catalogue.translate("qb7", m->text.toUtf8().constData());
            QVERIFY2(!polishText.isEmpty(), m->name);
            QCOMPARE(placeholders(polishText), placeholders(m->text));
        }
    }

    // The report of the sample as PDF and as HTML: the object number, a line's text with its
    // Polish letters, the installer code masked, an inactive line without its settings, every
    // page numbered; the .qb7 file is left as it was. Line 1's alarm text carries characters
    // that HTML escapes.
    void reportOfTheSample_data()
    {
        QTest::addColumn<QString>("output");
        QTest::newRow("pdf") << "report.pdf";
        QTest::newRow("html") << "report.html";
    }

    void reportOfTheSample()
    {
        QFETCH(QString, output);
        QByteArray cells = bytesOf(sim::sampleCells());
        const QByteArray alarm = QByteArray("Napad <b> & pilne \xb9\xea").leftJustified(32, ' ');
        cells.replace(cellmap::rows::alarmText(1).start, alarm.size(), alarm);
        writeFile(path("site.qb7"), cells);
        const QString out = path(qPrintable(output));

        const Result r = qb7({"report", path("site.qb7"), "-o", out, "--object-name",
                              "Sklep Pod Lipą", "--installer", "Jan Kowalski"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(fileBytes(path("site.qb7")), cells);
        const bool pdf = output.endsWith(".pdf");
        const QString text = pdf ? pdfText(out) : QString::fromUtf8(fileBytes(out));
        QVERIFY2(!text.isEmpty(), "pdftotext (poppler-utils) reads the report");
        const QString code = QString::fromLatin1(sim::SampleAccessCode);
        const QString objectLine = pdf ? "Numer obiektu:\\s+1234" : "Numer obiektu:.*1234";
        QVERIFY(text.contains(QRegularExpression(objectLine)));
        QVERIFY(text.contains(
            QString::fromUtf8(pdf ? "Napad <b> & pilne ąę" : "Napad &lt;b&gt; &amp; pilne ąę")));
        QVERIFY(text.contains("Włamanie - czujka w salonie"));
        QVERIFY(text.contains("*****") && !text.contains(code));
        const QRegularExpression inactive(QStringLiteral("Linia 7\\s*(</td><td[^>]*>)?") +
                                          texts::ReportLineInactive);
        QVERIFY(text.contains(inactive));
        QVERIFY2(!text.contains(QString::fromUtf8("Otwarcie bramy garażowej")),
                 "an inactive line's settings are left out");
        // A document to hand over: who and where in the head, the window's pages in their order
        // (the PIN with the object's data), lines as a table's rows, signatures at the end.
        const QString any = pdf ? "\\s+" : "[\\s\\S]*";
        QVERIFY(text.contains(QRegularExpression("Nazwa obiektu:" + any + "Sklep Pod Lipą")));
        QVERIFY(text.contains(QRegularExpression("Instalator:" + any + "Jan Kowalski")));
        const QStringList order{"Dane obiektu",   "Kod PIN", "Linie dozorowe",
                                "Linia 1",        "Linia 2", "Meldunki techniczne",
                                "Tor GSM - GPRS", "Baza 2",  "Tor GSM - SMS",
                                "Serwis",         "Podpisy", "Klient"};
        QVERIFY(text.contains(QRegularExpression(order.join("[\\s\\S]*"))));
        QVERIFY2(!text.contains("Sekcja") && !text.contains("Linie dozorowe / Linia"),
                 "no section numbers, no repeated prefixes");
        if (pdf)
            QVERIFY2(pagesNumbered(text), qPrintable(text.right(300)));
        else
            QVERIFY(text.startsWith("<!DOCTYPE html>") && text.contains("<html lang=\"pl\">"));
    }

    // The report is a .pdf or an .html file; an unwritable one is an error, as for every file.
    void reportRefusesOtherOutput()
    {
        writeFile(path("site.qb7"), bytesOf(sim::sampleCells()));
        const Result kind = qb7({"report", path("site.qb7"), "-o", path("report.txt")});
        QCOMPARE(kind.exitCode, 2);
        QVERIFY2(kind.err.contains("writes a .pdf or an .html file"), qPrintable(kind.err));
        QVERIFY(!QFile::exists(path("report.txt")));
        const Result missing = qb7({"report", path("site.qb7")});
        QCOMPARE(missing.exitCode, 2);
        const Result unwritable =
            qb7({"report", path("site.qb7"), "-o", path("no/such/folder/report.pdf")});
        QCOMPARE(unwritable.exitCode, 2);
        QVERIFY2(unwritable.err.contains("cannot be written"), qPrintable(unwritable.err));
    }

    // What an output path names, as the test compares it before and after a run: its kind through
    // any link, and a regular file's bytes.
    static QString outputState(const QString& name)
    {
        std::error_code error;
        const auto type =
            std::filesystem::status(QFile::encodeName(name).toStdString(), error).type();
        if (type == std::filesystem::file_type::regular)
            return QStringLiteral("file ") + QString::fromLatin1(fileBytes(name).toHex());
        return QStringLiteral("type %1").arg(int(type));
    }

    // An output never replaces a pipe, a device or a file the command reads, by whatever path,
    // link or hard link it is named: refused with the file exit code before anything reaches the
    // terminal, the thing left as it was. A new path, a regular file and a link to one are written.
    void outputsReplaceOnlyRegularFiles_data()
    {
        // The arguments, with the test's files by name; the path that must stay as it was, or
        // that is written; the exit code; a part of what qb7 says.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        const QString same = QStringLiteral("the same file as");
        const QString special = QStringLiteral("not a regular file");
        QTest::newRow("backup onto the input")
            << QStringList{"program", "site", "--backup", "site"} << "site" << 2 << same;
        QTest::newRow("backup onto ./ the input")
            << QStringList{"program", "site", "--backup", "dot-site"} << "site" << 2 << same;
        QTest::newRow("backup onto a link to the input")
            << QStringList{"program", "site", "--backup", "link"} << "site" << 2 << same;
        QTest::newRow("backup onto a hard link to the input")
            << QStringList{"program", "site", "--backup", "hard"} << "site" << 2 << same;
        QTest::newRow("backup onto a FIFO")
            << QStringList{"program", "site", "--backup", "fifo"} << "fifo" << 2 << special;
        QTest::newRow("trace onto the input")
            << QStringList{"program", "site", "--trace", "link"} << "site" << 2 << same;
        QTest::newRow("read onto a FIFO")
            << QStringList{"read", "-o", "fifo"} << "fifo" << 2 << special;
        QTest::newRow("read onto /dev/null")
            << QStringList{"read", "-o", "/dev/null"} << "/dev/null" << 2 << special;
        QTest::newRow("read onto a folder")
            << QStringList{"read", "-o", "folder"} << "folder" << 2 << special;
        QTest::newRow("import onto a FIFO")
            << QStringList{"import", "text", "-o", "fifo"} << "fifo" << 2 << special;
        QTest::newRow("import onto its text")
            << QStringList{"import", "text", "-o", "text"} << "text" << 2 << same;
        QTest::newRow("report onto a FIFO")
            << QStringList{"report", "site", "-o", "fifo"} << "fifo" << 2 << special;
        QTest::newRow("register get onto a FIFO")
            << QStringList{"register", "get", "1", "-o", "fifo"} << "fifo" << 2 << special;
        QTest::newRow("register get onto /dev/null")
            << QStringList{"register", "get", "1", "-o", "/dev/null"} << "/dev/null" << 2
            << special;
        QTest::newRow("read onto a new path")
            << QStringList{"read", "-o", "new"} << "new" << 0 << "";
        QTest::newRow("backup onto a regular file")
            << QStringList{"program", "site", "--backup", "existing"} << "existing" << 0 << "";
        QTest::newRow("read onto a link to a regular file")
            << QStringList{"read", "-o", "existing-link"} << "existing" << 0 << "";
        QTest::newRow("import onto its base")
            << QStringList{"import", "text", "--base", "existing", "-o", "existing"} << "existing"
            << 0 << "";
    }
    void outputsReplaceOnlyRegularFiles()
    {
#ifndef Q_OS_UNIX
        QSKIP("FIFOs, devices and hard links as a POSIX system has them");
#else
        QFETCH(QStringList, args);
        QFETCH(QString, target);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        const std::map<QString, QString> files{
            {"site", path("site.qb7")},         {"dot-site", dir_->path() + "/./site.qb7"},
            {"link", path("link.qb7")},         {"hard", path("hard.qb7")},
            {"fifo", path("pipe.html")},        {"folder", path("folder")},
            {"text", path("changes.txt")},      {"new", path("new.qb7")},
            {"existing", path("existing.qb7")}, {"existing-link", path("existing-link.qb7")}};
        const auto named = [&files](const QString& name) {
            const auto found = files.find(name);
            return found == files.end() ? name : found->second;
        };
        writeFile(files.at("site"), bytesOf(sim::sampleCells("4321")));
        writeFile(files.at("existing"), QByteArray(1024, '\x07'));
        writeFile(files.at("text"), "nob = \"4321\"\n");
        QVERIFY(QFile::link(files.at("site"), files.at("link")));
        QVERIFY(QFile::link(files.at("existing"), files.at("existing-link")));
        QCOMPARE(::link(QFile::encodeName(files.at("site")).constData(),
                        QFile::encodeName(files.at("hard")).constData()),
                 0);
        QCOMPARE(::mkfifo(QFile::encodeName(files.at("fifo")).constData(), 0600), 0);
        // Root may replace /dev/null itself, should the guard ever fail: then the test's own
        // null device stands in for it.
        if (args.contains("/dev/null") && ::geteuid() == 0) {
            if (::mknod(QFile::encodeName(path("null")).constData(), S_IFCHR | 0666,
                        makedev(1, 3)) != 0)
                QSKIP("root without the right to make a device node in the test's folder");
            for (QString& arg : args)
                if (arg == "/dev/null") arg = path("null");
            if (target == "/dev/null") target = path("null");
        }
        QVERIFY(QDir().mkpath(files.at("folder")));
        register_ = path("register.sqlite");
        QVERIFY(QDir().mkpath(path("visit")));
        writeFile(path("visit/site.qb7"), bytesOf(sim::sampleCells("4321")));
        QCOMPARE(qb7({"register", "import", path("visit")}).exitCode, 0); // its entry 1

        QStringList resolved;
        for (const QString& arg : args)
            resolved << named(arg);
        const QString written = named(target);
        const QString before = outputState(written);
        // The guard itself first: a run it would let through could replace a device.
        if (exitCode != 0)
            QVERIFY(!outputRefusal(resolved.at(resolved.size() - 1),
                                   {files.at("site"), files.at("text")})
                         .isEmpty());
        const bool terminal = args.front() == "read" || args.front() == "program";
        const Result r = terminal ? onTerminal(resolved) : qb7(resolved);
        register_.clear();
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(says), qPrintable(r.err));
        if (exitCode == 0) {
            QCOMPARE_NE(outputState(written), before);
            QVERIFY(QFileInfo(files.at("existing-link")).isSymLink()); // written through
            return;
        }
        QCOMPARE(r.err.count(u'\n'), 1);
        QCOMPARE(outputState(written), before);
        QCOMPARE(outputState(files.at("site")),
                 QStringLiteral("file ") +
                     QString::fromLatin1(bytesOf(sim::sampleCells("4321")).toHex()));
        int frames = 0;
        for (int f = 0; f <= int(frames::Frame::RemoteDisconnect); ++f)
            frames += sim_->frameCount(frames::Frame(f));
        QCOMPARE(frames, 0);
#endif
    }

    // Fields that differ by value and by a row's activity, then a cell no field covers; equal
    // files exit 0 and a missing one 2.
    void diffListsFieldsThenCells()
    {
        QByteArray a = bytesOf(sim::sampleCells());
        QByteArray b = a;
        b[cellmap::rows::alarmText(1).start] = 'X';
        b[cellmap::rows::rowCell(cellmap::rows::Active, 8)] ^= 1;
        b[480] = char(0x5A); // between the service data and the texts
        writeFile(path("a.qb7"), a);
        writeFile(path("b.qb7"), b);
        const Result r = qb7({"diff", path("a.qb7"), path("b.qb7")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.out.contains("line1.alarm_text  Linie dozorowe / Linia 1 / Komunikaty GSM / "
                                "Alarm: \"Wł"),
                 qPrintable(r.out));
        QVERIFY(r.out.contains(QRegularExpression("line8.active  [^\\n]*: \"[01]\" -> \"[01]\"")));
        QVERIFY2(r.out.contains("Cells that no field covers: 1 differs (--cells lists it)\n"),
                 qPrintable(r.out));
        QVERIFY(!r.out.contains("cell 480"));
        b[481] = char(0x5B);
        writeFile(path("b.qb7"), b);
        QVERIFY(qb7({"diff", path("a.qb7"), path("b.qb7")})
                    .out.contains("Cells that no field covers: 2 differ (--cells lists them)\n"));
        const Result listed = qb7({"diff", path("a.qb7"), path("b.qb7"), "--cells"});
        QCOMPARE(listed.exitCode, 1);
        QVERIFY(listed.out.contains("Cells that no field covers:\n  cell 480: 0x"));
        QVERIFY(listed.out.contains("\n  cell 481: 0x"));
        QVERIFY(listed.out.indexOf("line8.active") < listed.out.indexOf("cell 480"));
        QCOMPARE(qb7({"diff", path("a.qb7"), path("a.qb7")}).exitCode, 0);
        QCOMPARE(qb7({"diff", path("a.qb7"), path("missing.qb7")}).exitCode, 2);
    }

    // A .qb7 file that is not 1024 bytes is refused, naming its size, and nothing reaches the
    // terminal; with --any-size its first 1024 bytes are read. In the arguments "long" stands
    // for a 2048-byte file, "site" for a configuration of 1024 bytes.
    void filesOfOtherSize_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("show") << QStringList{"show", "long"};
        QTest::newRow("diff") << QStringList{"diff", "site", "long"};
        QTest::newRow("export") << QStringList{"export", "long"};
        QTest::newRow("report") << QStringList{"report", "long", "-o", "out.html"};
        QTest::newRow("program") << QStringList{"program", "long", "-q"};
        QTest::newRow("import --base")
            << QStringList{"import", "site.txt", "-o", "out.qb7", "--base", "long"};
    }

    void filesOfOtherSize()
    {
        QFETCH(QStringList, args);
        const QByteArray cells = bytesOf(sim::sampleCells("4321"));
        writeFile(path("site.qb7"), cells);
        writeFile(path("long.qb7"), cells + QByteArray(1024, 'x'));
        writeFile(path("site.txt"), "nob = \"4321\"\n");
        for (QString& a : args) {
            if (a == "long" || a == "site") a += ".qb7";
            if (a.contains(u'.')) a = path(qPrintable(a));
        }
        const bool terminal = args.first() == "program";
        const auto run = [&](const QStringList& a) { return terminal ? onTerminal(a) : qb7(a); };

        const Result refused = run(args);
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(refused.err.contains(path("long.qb7") + ": 2048 bytes, not the 1024"),
                 qPrintable(refused.err));
        QCOMPARE(sim_->frameCount(frames::Frame::WriteCell), 0);
        QVERIFY(!QFile::exists(path("out.qb7")));

        const Result accepted = run(QStringList(args) << "--any-size");
        QVERIFY2(accepted.exitCode == 0, qPrintable(accepted.err));
        QCOMPARE(sim_->frameCount(frames::Frame::WriteCell) > 0, terminal);
    }

    // Every error names its line and key; nothing is written while there is one.
    void importRefusesBadText()
    {
        writeFile(path("bad.txt"), "# a comment\n"
                                   "nob = \"12a4\"\n"
                                   "bogus = \"1\"\n"
                                   "opc1_0 = \"1\"\n"
                                   "opc1_0 = \"0\"\n"
                                   "tw1_ME = \"300\"\n"
                                   "cell.2000 = \"0x00\"\n"
                                   "line1.alarm_text = \"a \\\"b\\\"\"\n"
                                   "line2.alarm_text = \"a\\x00b\"\n"
                                   "ip_s1_ME = \"300.1  .1  .1  \"\n");
        const Result r = qb7({"import", path("bad.txt"), "-o", path("out.qb7")});
        QCOMPARE(r.exitCode, 2);
        for (const char* error :
             {"line 2: nob: \"12a4\" refused", "line 3: bogus: unknown key",
              "line 5: opc1_0: set again (first on line 4)",
              "line 6: tw1_ME: \"300\" refused: the editor would make it \"255\"",
              "line 7: cell.2000: no such cell",
              "line 8: line1.alarm_text: \"a \\\"b\\\"\" refused: the character '\"' cannot be "
              "typed",
              "line 9: line2.alarm_text: \"a\\x00b\" refused: the character \\x00 cannot be typed",
              "line 10: ip_s1_ME: \"300.1  .1  .1  \" refused: "
              "Liczby adresu IP muszą być z zakresu 0–255"})
            QVERIFY2(r.err.contains(QString::fromUtf8(error)), qPrintable(r.err));
        QVERIFY(!QFile::exists(path("out.qb7")));
    }

    // A value other than the base's (or a new configuration's) must be one that typing gives:
    // complete for its mask, else refused in the window's words with the line or option, key and
    // caption. A value equal to the base's stays, short or not. --set replaces the text's line.
    void importDemandsWhatTypingDemands_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("base"); // --base: the sample configuration
        QTest::addColumn<QStringList>("sets");
        QTest::addColumn<QString>("says"); // an error, or a line of the written file's export
        const QString typeAll = "refused: Wpisz wszystkie cyfry lub wciśnij Esc";
        const QStringList none;
        QTest::newRow("installer code") << QByteArray("szi = \"123\"") << false << none
                                        << "line 1: szi (Dane obiektu / Kod dostępu instalatora): "
                                           "\"***\" " +
                                               typeAll;
        QTest::newRow("PIN") << QByteArray("pbx_pin = \"12\"") << false << none
                             << "line 1: pbx_pin (Dane obiektu / Kod PIN): \"12\" " + typeAll;
        QTest::newRow("service phone")
            << QByteArray("tl_s1_ME = \"6012\"") << true << none
            << "line 1: tl_s1_ME (Serwis / Dane serwisantów / Programator_1 / Telefon GSM): "
               "\"6012\" " +
                   typeAll;
        QTest::newRow("address out of range")
            << QByteArray("\nip_s1_ME = \"300.1.1.1\"") << false << none
            << "line 2: ip_s1_ME: \"300.1.1.1\" refused: Liczby adresu IP muszą być z zakresu "
               "0–255";
        // A number padded or not is the same number, range-checked as typing would.
        QTest::newRow("object unpadded")
            << QByteArray("\nnob = \"432\"") << false << none << "nob = \"432\"";
        QTest::newRow("delay padded")
            << QByteArray("line1.delay = \"011\"") << true << none << "line1.delay = \"11\"";
        QTest::newRow("delay too long")
            << QByteArray("line1.delay = \"1000\"") << false << none
            << "line 1: line1.delay: \"1000\" refused: the editor would make it \"100\"";
        QTest::newRow("limit unpadded")
            << QByteArray("lim_a = \"5\"") << false << none << "lim_a = \"5\"";
        QTest::newRow("dotted address") << QByteArray("dest1_ip = \"91.200.10.5\"") << false << none
                                        << "dest1_ip = \"91 .200.10 .5  \"";
        QTest::newRow("phone not used")
            << QByteArray("pbx3 = \"\"") << false << none << "pbx3 = \"\"";
        QTest::newRow("complete")
            << QByteArray("szi = \"13579\"\npbx_pin = \"0012\"\ntl_s1_ME = \"601202303\"\n"
                          "nob = \"4321\"")
            << false << none << "tl_s1_ME = \"601202303\"";
        QTest::newRow("short as the base")
            << QByteArray("line1.delay = \"10\"") << true << none << "line1.delay = \"10\"";
        QTest::newRow("short unlike the base")
            << QByteArray("line1.delay = \"11\"") << true << none << "line1.delay = \"11\"";
        QTest::newRow("service phone short, no base")
            << QByteArray("tl_s1_ME = \"6012\"") << false << none
            << "give that configuration as --base FILE.qb7";
        QTest::newRow("as a new configuration")
            << QByteArray("nob = \"0\"") << false << none << "nob = \"0\"";
        QTest::newRow("--set") << QByteArray("nob = \"12\"") << true
                               << QStringList{"nob=4321", "tl_s1_ME=601202303"}
                               << "tl_s1_ME = \"601202303\"";
        QTest::newRow("--set short")
            << QByteArray("nob = \"4321\"") << true
            << QStringList{"tl_s1_ME=601202303", "pbx_pin=12"}
            << "--set pbx_pin=12: pbx_pin (Dane obiektu / Kod PIN): \"12\" " + typeAll;
        QTest::newRow("--set masked")
            << QByteArray() << true << QStringList{"szi=12"}
            << "--set szi=**: szi (Dane obiektu / Kod dostępu instalatora): \"**\" " + typeAll;
        QTest::newRow("--set twice") << QByteArray() << true << QStringList{"nob=4321", "nob=1234"}
                                     << "--set nob=1234: nob: set again (first --set nob=4321)";
        QTest::newRow("--set without =")
            << QByteArray() << true << QStringList{"nob"} << "--set takes KEY=VALUE, not \"nob\"";
    }
    void importDemandsWhatTypingDemands()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, base);
        QFETCH(QStringList, sets);
        QFETCH(QString, says);
        writeFile(path("site.qb7"), bytesOf(sim::sampleCells()));
        writeFile(path("in.txt"), text + "\n");
        QStringList args{"import", path("in.txt"), "-o", path("out.qb7")};
        if (base) args << "--base" << path("site.qb7");
        for (const QString& set : sets)
            args << "--set" << set;
        const Result r = qb7(args);
        const bool accepted = says.contains(" = \""); // a line of the export
        QVERIFY2(r.exitCode == (accepted ? 0 : 2), qPrintable(r.err));
        QCOMPARE(QFile::exists(path("out.qb7")), accepted);
        const QString seen = accepted ? qb7({"export", path("out.qb7")}).out : r.err;
        QVERIFY2(seen.contains(says), qPrintable(seen));
    }

    // --set applies to the file before anything is sent: a valid one is programmed and verified,
    // an invalid one sends no frame at all, not even the backup's.
    void programWithSet_data()
    {
        QTest::addColumn<QStringList>("sets");
        QTest::addColumn<QString>("says");
        QTest::newRow("valid") << QStringList{"nob=4321", "tl_s1_ME=601202303"} << "";
        QTest::newRow("invalid")
            << QStringList{"tl_s1_ME=601202303", "pbx_pin=432"}
            << "site.qb7: --set pbx_pin=432: pbx_pin (Dane obiektu / Kod PIN): "
               "\"432\" refused: Wpisz wszystkie cyfry lub wciśnij Esc\n";
    }
    void programWithSet()
    {
        QFETCH(QStringList, sets);
        QFETCH(QString, says);
        writeFile(path("site.qb7"), bytesOf(sim::sampleCells()));
        QStringList args{"program",          path("site.qb7"), "--backup",
                         path("before.qb7"), "--verify",       "-q"};
        for (const QString& set : sets)
            args << "--set" << set;
        const Result r = onTerminal(args);
        QVERIFY2(r.err.contains(says), qPrintable(r.err));
        const QByteArray held = bytesOf(sim_->cells());
        if (!says.isEmpty()) {
            QCOMPARE(r.exitCode, 2);
            QVERIFY(sim_->received().isEmpty());
            QVERIFY(!QFile::exists(path("before.qb7")));
            return;
        }
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(held.mid(5, 4), QByteArray("4321"));
        QCOMPARE(held.mid(cellmap::service::phone(1).start, 9), QByteArray("601202303"));
    }

    // A field that does not convert is named by its key and caption; nothing is written.
    void unconvertedFieldNamed()
    {
        writeFile(path("empty.txt"), "tw1_ME = \"\"\n");
        const Result r = qb7({"import", path("empty.txt"), "-o", path("out.qb7")});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains("line 1: a field does not convert: tw1_ME (Dane obiektu / Wyjścia "
                                "/ Czas aktywacji WY1): '' nie jest poprawną liczbą całkowitą"),
                 qPrintable(r.err));
        QVERIFY(!QFile::exists(path("out.qb7")));
    }

    // A terminal holding bytes no field shows as they are (an erased one, a list value no item
    // shows, all three paths beside the window's "Enfora"): the read's file holds every byte the
    // terminal held and qb7 names the fields the window would save otherwise; show tells the file
    // as it is, its export imports back to the same file without --base, and a programming with
    // a backup keeps the terminal's bytes and then programs.
    void oddTerminalIsCopied_data()
    {
        QTest::addColumn<QByteArray>("cells");   // empty: the sample as qb7 read writes it
        QTest::addColumn<QByteArray>("changes"); // (cell high, cell low, byte) triples
        QTest::addColumn<QStringList>("notes");  // lines of qb7 read's standard error
        QTest::addColumn<QStringList>("shows");  // lines of qb7 show
        QTest::addColumn<bool>("program");
        const auto change = [](int cell, int byte) {
            const char triple[] = {char(cell >> 8), char(cell & 0xFF), char(byte)};
            return QByteArray(triple, 3);
        };
        QTest::newRow("odd values")
            << QByteArray()
            << change(cellmap::object::Paths, 0x0E) + change(cellmap::gprs::SendAttempts, 16) +
                   change(cellmap::gprs::TerminalApnChoice, 7)
            << QStringList{"ilp_gprs (Tor GSM - GPRS / Parametry ogólne GPRS / Ilość prób "
                           "wysłania meldunku): the terminal holds 16, which no item",
                           "local_apn (",
                           "opc1_0, opc1_1, opc1_2 (Dane obiektu / Tory "
                           "Transmisji / Tor SMS): cell 10 holds 0x0E in the terminal; the "
                           "window's \"Zapisz\" would write 0x06"}
            << QStringList{"Tel. komórk. = \"1\"", "Ilość prób wysłania meldunku = \"16\"",
                           "local_apn ", " = \"7\""}
            << true;
        QByteArray erased(cellmap::CellCount, '\xFF');
        for (int c = 0; c < 5; ++c)
            erased[c] = char(Code[c].digitValue()); // the simulator's access code
        QTest::newRow("erased")
            << erased << QByteArray()
            << QStringList{"ilp_sgm (", "nob (Dane obiektu / Numer obiektu): cells 5, 6, 7, 8 "
                                        "hold 0xFF 0xFF 0xFF 0xFF in the terminal"}
            << QStringList{"Ilość prób wysłania meldunku = \"255\""} << false;
    }
    void oddTerminalIsCopied()
    {
        QFETCH(QByteArray, cells);
        QFETCH(QByteArray, changes);
        QFETCH(QStringList, notes);
        QFETCH(QStringList, shows);
        QFETCH(bool, program);
        if (cells.isEmpty()) {
            QCOMPARE(onTerminal({"read", "-q", "-o", path("sample.qb7")}).exitCode, 0);
            cells = fileBytes(path("sample.qb7"));
        }
        for (qsizetype i = 0; i + 2 < changes.size(); i += 3)
            cells[(uchar(changes[i]) << 8) | uchar(changes[i + 1])] = changes[i + 2];
        sim::Cells held{};
        std::copy(cells.cbegin(), cells.cend(), held.begin());
        sim_ = makeTerminal(held);
        const Result read = onTerminal({"read", "-q", "-o", path("read.qb7")});
        QVERIFY2(read.exitCode == 0, qPrintable(read.err));
        QCOMPARE(fileBytes(path("read.qb7")).toHex(), cells.toHex());
        for (const QString& note : notes)
            QVERIFY2(read.err.contains(note), qPrintable(read.err));

        const Result shown = qb7({"show", path("read.qb7")});
        for (const QString& line : shows)
            QVERIFY2(shown.out.contains(line), qPrintable(shown.out));
        const Result text = qb7({"export", path("read.qb7")});
        QCOMPARE(text.exitCode, 0);
        writeFile(path("read.txt"), text.out.toUtf8());
        const Result imported = qb7({"import", path("read.txt"), "-o", path("again.qb7")});
        QVERIFY2(imported.exitCode == 0, qPrintable(imported.err));
        QCOMPARE(fileBytes(path("again.qb7")).toHex(), cells.toHex());
        if (!program) return;

        writeFile(path("site.qb7"), bytesOf(sim::sampleCells()));
        const Result programmed =
            onTerminal({"program", path("site.qb7"), "--backup", path("before.qb7"), "-q"});
        QVERIFY2(programmed.exitCode == 0, qPrintable(programmed.err));
        QCOMPARE(fileBytes(path("before.qb7")).toHex(), cells.toHex());
        for (qsizetype i = 0; i + 2 < changes.size(); i += 3) {
            const int cell = (uchar(changes[i]) << 8) | uchar(changes[i + 1]);
            QCOMPARE(sim_->cells()[std::size_t(cell)], sim::sampleCells()[std::size_t(cell)]);
        }
    }

    // A file qb7 read wrote, programmed into another terminal, gives it back every cell the read
    // took: an inactive row's parameters, an erased terminal's bytes, list values no item shows,
    // random bytes; and the verify that follows finds every cell written as written.
    void programRestoresWhatWasRead_data()
    {
        QTest::addColumn<QByteArray>("cells");
        QTest::newRow("sample") << images::bytesOf(sim::sampleCells());
        QTest::newRow("erased") << images::bytesOf(images::filled(0xFF));
        QTest::newRow("zeros") << images::bytesOf(images::filled(0x00));
        for (const quint32 seed : {11U, 12U})
            QTest::addRow("random %u, rows off", seed)
                << images::bytesOf(images::randomCells(seed, true));
    }
    void programRestoresWhatWasRead()
    {
        QFETCH(QByteArray, cells);
        sim::Cells held{};
        std::copy(cells.cbegin(), cells.cend(), held.begin());
        sim_ = makeTerminal(held);
        const Result read = onTerminal({"read", "-q", "-o", path("read.qb7")});
        QVERIFY2(read.exitCode == 0, qPrintable(read.err));

        // Another terminal: the sample with every byte a read could take changed.
        sim::Cells other = images::randomCells(99);
        sim_ = makeTerminal(other);
        const Result programmed = onTerminal({"program", path("read.qb7"), "--verify", "-q"});
        QVERIFY2(programmed.exitCode == 0, qPrintable(programmed.err));
        std::vector<int> taken;
        for (const model::Section& section : model::sections())
            (void)model::walkRead(
                section,
                [&](int address, int) {
                    taken.push_back(address);
                    return int(held[std::size_t(address)]);
                },
                [&](int address) { return int(held[std::size_t(address)]); });
        QVERIFY(taken.size() > 300);
        for (const int c : taken)
            QVERIFY2(sim_->cells()[std::size_t(c)] == held[std::size_t(c)],
                     qPrintable(QStringLiteral("cell %1").arg(c)));
    }

    // A text with no value in it writes nothing; one with values says what it wrote.
    void importSaysWhatItTook_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("says");
        QTest::newRow("empty") << QByteArray() << "the text holds no value";
        QTest::newRow("comments") << QByteArray("# a comment\n\n  # another\n")
                                  << "the text holds no value";
        QTest::newRow("two values") << QByteArray("nob = \"4321\"\n# a comment\nlim_a = \"5\"\n")
                                    << "out.qb7: 2 value(s) from ";
    }
    void importSaysWhatItTook()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, says);
        writeFile(path("in.txt"), text);
        const Result r = qb7({"import", path("in.txt"), "-o", path("out.qb7")});
        const bool written = says.contains("value(s)");
        QCOMPARE(r.exitCode, written ? 0 : 2);
        QVERIFY2(r.err.contains(says), qPrintable(r.err));
        QCOMPARE(QFile::exists(path("out.qb7")), written);
    }

    // An address whose groups are all 0..255 imports as export writes it.
    void importTakesAnAddressUpTo255()
    {
        writeFile(path("ip.txt"), "ip_s1_ME = \"255.1  .1  .1  \"\n");
        QCOMPARE(qb7({"import", path("ip.txt"), "-o", path("ip.qb7")}).exitCode, 0);
        QVERIFY(qb7({"export", path("ip.qb7")}).out.contains("ip_s1_ME = \"255.1  .1  .1  \"\n"));
    }

    // One trace line per exchange: time, the bytes each way, the meaning; no code digit shows.
    void traceLines_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QList<int>>("reply");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("line");
        using F = frames::Frame;
        QTest::newRow("read") << int(F::ReadCell) << QByteArray("1\x01\xDB\r", 4)
                              << QList<int>{0x5A, 13} << ""
                              << "      12 ms  > 31 01 DB 0D  < 5A 0D  read cell 475 = 0x5A";
        QTest::newRow("refused read")
            << int(F::ReadCell) << QByteArray("1\x00\x05\r", 4) << QList<int>{0, 14} << ""
            << "      12 ms  > 31 00 05 0D  < 00 0E  read cell 5: refused";
        QTest::newRow("silent write")
            << int(F::WriteCell) << QByteArray("2\x00\x05\x07\r", 5) << QList<int>{-1} << ""
            << "      12 ms  > 32 00 05 07 0D  < --  write cell 5 = 0x07: no reply";
        QTest::newRow("code") << int(F::AccessCode) << QByteArray("24680\r") << QList<int>{'*'}
                              << ""
                              << "      12 ms  > ** ** ** ** ** 0D  < 2A  login: code accepted";
        QTest::newRow("code cut short")
            << int(F::AccessCode) << QByteArray("24") << QList<int>{} << "gone"
            << "      12 ms  > ** **  <   login: code not accepted; port failed: gone";
    }

    void traceLines()
    {
        QFETCH(int, frame);
        QFETCH(QByteArray, sent);
        QFETCH(QList<int>, reply);
        QFETCH(QString, failure);
        QFETCH(QString, line);
        ExchangeRecord e{frames::Frame(frame), sent, {}, failure};
        e.reply.bytes.assign(reply.begin(), reply.end());
        QCOMPARE(FrameTrace::line(12, e), line);
    }
};

QB7_APP_TEST_MAIN(TestCli)
#include "test_cli.moc"

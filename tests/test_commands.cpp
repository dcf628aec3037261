// Read, program, open and save through the main window against the simulated terminal over a
// pseudo-terminal, with the dialogs answered from a script.
#include <QtTest>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "AppTestMain.h"
#include "WindowFixture.h"
#include "WireOrder.h"
#include "app/ChangeTracker.h"
#include "base/Messages.h"
#include "editor/MaskEdit.h"
#include "editor/RowGrid.h"
#include "register/SiteRegister.h"

namespace
{

// The sizes of files() that stand for no file read.
constexpr int NoSuchFile = -1;
constexpr int DialogCancelled = -2;

} // namespace

class TestCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx_;
    sim::Cells cellsBefore_{}; // the terminal's as the test began

    TForm1& form() { return fx_->form; }
    sim::TerminalSimulator& terminal() { return *fx_->sim; }
    ScriptedPrompts& prompts() { return fx_->prompts(); }
    QString path(const char* name) const { return fx_->path(name); }
    void run(Command command) { fx_->run(command); }
    void read() { fx_->runWithCode(&TForm1::Odczyt1Click); }

    // The field is on the main page named, on every sub-page it sits on, and has the focus.
    void expectShownWithFocus(QWidget& field, const QString& page)
    {
        QCOMPARE(form().named<QTabWidget>(QStringLiteral("PageControl1"))->currentWidget(),
                 form().named<QWidget>(page));
        QVERIFY(field.isVisibleTo(&form()));
        QCOMPARE(form().focusWidget(), &field);
    }

private slots:
    void init()
    {
        fx_ = std::make_unique<WindowFixture>();
        cellsBefore_ = terminal().cells();
    }
    void cleanup() { fx_.reset(); }

    // Each read and programming of the window leaves one entry in the site register: the read's
    // cells the terminal's, the programming's what it wrote; the wire is as without one.
    void readAndProgramAreRecorded()
    {
        const QString file = path("register.sqlite");
        form().setRegister(file, QStringLiteral("Anna Nowak"));
        read();
        const QList<int> readWire = cellFrames(terminal().received(), '1');
        form().named<QLineEdit>(QStringLiteral("nob"))->setText(QStringLiteral("4321"));
        terminal().clearReceived();
        fx_->runWithCode(&TForm1::Programowanie1Click);
        const QList<int> written = cellFrames(terminal().received(), '2');
        QVERIFY(!written.isEmpty());

        auto opened = siteregister::SiteRegister::open(file);
        QVERIFY(opened.store);
        const std::vector<siteregister::Entry> entries = opened.store->entries({}, true);
        QCOMPARE(entries.size(), std::size_t(2));
        const siteregister::Entry& programmed = entries[0];
        const siteregister::Entry& readEntry = entries[1];
        QCOMPARE(readEntry.kind, siteregister::EntryKind::Read);
        QCOMPARE(readEntry.object, QString("1234"));
        QCOMPARE(readEntry.installer, QString("Anna Nowak"));
        QVERIFY(!readEntry.terminalVersion.isEmpty());
        QCOMPARE(programmed.kind, siteregister::EntryKind::Program);
        QCOMPARE(programmed.result, QString("completed"));
        QCOMPARE(programmed.object, QString("4321"));
        const sim::Cells now = terminal().cells();
        for (const int cell : readWire)
            QCOMPARE(uchar(readEntry.cells[cell]), uchar(cellsBefore_[std::size_t(cell)]));
        for (const int cell : written)
            QCOMPARE(uchar(programmed.cells[cell]), now[std::size_t(cell)]);
    }

    // A read fills the editor from the terminal, every cell a section reads in the order of the
    // sections; a save right after writes those cells as read and 0xFF where nothing was read.
    void readThenSave()
    {
        const sim::Cells cells = terminal().cells();
        read();
        QCOMPARE(prompts().messages, (Messages{{texts::InformationTitle, texts::ReadDone}}));
        QCOMPARE(cellFrames(terminal().received(), '1'), wire::runOrder(cells, wire::Access::Read));
        QCOMPARE(form().named<QLabel>(QStringLiteral("TermTypeL"))->text(),
                 QString("Wersja v.2.14 w.07"));
        QCOMPARE(form().named<QProgressBar>(QStringLiteral("ProgressBar1"))->value(), 0);
        QVERIFY(form().session.terminalLoginOpen);

        const QList<int> read = cellFrames(terminal().received(), '1');
        QByteArray expected(1024, char(0xFF));
        for (int c : read)
            expected[c] = char(cells[std::size_t(c)]);
        terminal().clearReceived();
        prompts().fileAnswers << path("site.qb7");
        run(&TForm1::Zapisz1Click);
        QCOMPARE(fileBytes(path("site.qb7")).toHex(), expected.toHex());
        QVERIFY(terminal().received().isEmpty());
        QCOMPARE(prompts().fileDialogs.value(0).title, QString("Zapisywanie"));
        QCOMPARE(prompts().fileDialogs.value(0).defaultSuffix, QString("qb7"));
    }

    // Opening sends nothing; programming a blank terminal then writes the file's cells in the
    // order of the sections, ends with "5", CR, and leaves the login closed.
    void openThenProgram()
    {
        const sim::Cells sample = sim::sampleCells();
        writeFile(path("site.qb7"), bytesOf(sample));
        prompts().fileAnswers << path("site.qb7");
        run(&TForm1::Otwrz1Click);
        QVERIFY(prompts().messages.isEmpty());
        QVERIFY(terminal().received().isEmpty());
        QCOMPARE(form().named<QLabel>(QStringLiteral("TermTypeL"))->text(),
                 QString("Dane z pliku site.qb7"));
        QCOMPARE(prompts().fileDialogs.value(0).title, QString("Otwieranie"));

        sim::Cells blank{};
        for (int i = 0; i < 5; ++i)
            blank[std::size_t(i)] = sample[std::size_t(i)]; // it takes the same code
        const auto blankTerminal = makeTerminal(blank);
        fx_->attach(*blankTerminal);
        fx_->runWithCode(&TForm1::Programowanie1Click);
        QCOMPARE(prompts().messages, (Messages{{texts::InformationTitle, texts::ProgramDone}}));
        const QByteArray wire = blankTerminal->received();
        QVERIFY(wire.endsWith("5\r"));
        const QList<int> written = cellFrames(wire, '2');
        QCOMPARE(written, wire::runOrder(sample, wire::Access::Write));
        for (int c : written)
            QCOMPARE(std::make_pair(c, int(blankTerminal->cell(c))),
                     std::make_pair(c, int(sample[std::size_t(c)])));
        QVERIFY(!form().session.terminalLoginOpen);
    }

    void sectionTenAnsweringOnlyTheSecondTime()
    {
        sim::Faults faults;
        faults.refusedCells = {5};
        terminal().setFaults(faults);
        sim::TerminalSimulator* t = fx_->sim.get();
        t->setObserver([t](const sim::FrameAnswer& exchange) {
            if (exchange.frame == frames::Frame::ReadCell) t->setFaults({});
        });
        read();
        QCOMPARE(prompts().messages, (Messages{{texts::InformationTitle, texts::ReadDone}}));
        QCOMPARE(cellFrames(terminal().received(), '1').mid(0, 3), (QList<int>{5, 5, 6}));
    }

    // A refused cell in a later section: its message, the bar where the section left it, and
    // the next command logging in again.
    void refusedCellInALaterSection()
    {
        sim::Faults faults;
        faults.refusedCells = {370};
        terminal().setFaults(faults);
        read();
        QCOMPARE(prompts().messages, (Messages{{texts::ErrorTitle, texts::ReadFailed40}}));
        QCOMPARE(form().named<QProgressBar>(QStringLiteral("ProgressBar1"))->value(), 73);
        QVERIFY(!form().session.terminalLoginOpen);

        terminal().setFaults({});
        prompts().messages.clear();
        fx_->shortTimeoutIfCodeUnanswered();
        read();
        QCOMPARE(prompts().dialogsShown, 2);
        QCOMPARE(prompts().messages, (Messages{{texts::InformationTitle, texts::ReadDone}}));
    }

    void failedProgramStillEndsProgramming()
    {
        sim::Faults faults;
        faults.refusedCells = {23};
        terminal().setFaults(faults);
        fx_->runWithCode(&TForm1::Programowanie1Click);
        QCOMPARE(prompts().messages, (Messages{{texts::ErrorTitle, texts::ProgramFailed10},
                                               {texts::InformationTitle, texts::ProgramDone}}));
        QVERIFY(terminal().received().endsWith("5\r"));
        QVERIFY(!form().session.terminalLoginOpen);
    }

    void malformedVersionReply()
    {
        // Once the last cell of the service data is read, the terminal answers only junk.
        sim::TerminalSimulator* t = fx_->sim.get();
        t->setObserver([t](const sim::FrameAnswer& exchange) {
            if (exchange.received.size() > 2 && exchange.received[0] == '1' &&
                exchange.received[1] == 475 / 256 && exchange.received[2] == 475 % 256) {
                sim::Faults junk;
                junk.garbage = true;
                t->setFaults(junk);
            }
        });
        read();
        QCOMPARE(form().named<QLabel>(QStringLiteral("TermTypeL"))->text(),
                 texts::VersionReadFailed);
        QCOMPARE(prompts().messages, (Messages{{texts::InformationTitle, texts::ReadDone}}));
    }

    // A field that does not convert stops "Programowanie" and "Zapisz" before anything goes out
    // or is asked for; the box names the field by its caption and the window shows it, from
    // another section's page, with the focus in it.
    void conversionErrorSendsNothing_data()
    {
        QTest::addColumn<bool>("program");
        QTest::newRow("Programowanie") << true;
        QTest::newRow("Zapisz") << false;
    }
    void conversionErrorSendsNothing()
    {
        QFETCH(bool, program);
        auto* tree = form().named<QTreeWidget>(QStringLiteral("TreeView1"));
        tree->setCurrentItem(tree->topLevelItem(3));
        auto* field = form().named<MaskEdit>(QStringLiteral("tw1_ME"));
        field->setText(QString());
        run(program ? &TForm1::Programowanie1Click : &TForm1::Zapisz1Click);
        QCOMPARE(prompts().dialogsShown, 0);
        QVERIFY(prompts().fileDialogs.isEmpty());
        QCOMPARE(
            prompts().messages,
            (Messages{{QString("Błąd"),
                       QString("Czas aktywacji WY1: '' nie jest poprawną liczbą całkowitą")}}));
        QCOMPARE(tree->currentItem()->text(0), QString("10 Dane obiektu"));
        expectShownWithFocus(*field, "TabSheet1");
        // The port was never opened, so not a byte can have gone out.
        QVERIFY(!form().session.ComPort1.connected());
        QVERIFY(terminal().received().isEmpty());
    }

    // A digit its cells cannot take (a superscript two in the object number): programming says the
    // section's failure and leaves the terminal alone, rather than half of a section written.
    void digitTheCellsCannotTakeSendsNothing()
    {
        form().named<MaskEdit>(QStringLiteral("nob"))->setText(QStringLiteral("12\u00B24"));
        fx_->runWithCode(&TForm1::Programowanie1Click); // the code is there, were it asked for
        QCOMPARE(prompts().messages, (Messages{{texts::ErrorTitle, texts::ProgramFailed10}}));
        QVERIFY(!form().session.ComPort1.connected());
        QVERIFY(terminal().received().isEmpty());
    }

    // A row's field that does not convert: its page, its sub-page or its row's own page, and the
    // focus in it, in either view.
    void conversionErrorInARow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("perRowView");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("caption");
        const QString line = "20 Linie dozorowe", report = "30 Meldunki techniczne";
        QTest::newRow("line 3, table") << 3 << false << line << "TabSheet2"
                                       << "Linia 3 / Opóźnienie";
        QTest::newRow("line 3, per row") << 3 << true << line << "TabSheet6"
                                         << "Linia 3 / Opóźnienie";
        QTest::newRow("report 1, table") << 9 << false << report << "TabSheet3"
                                         << "Sab_Ob / Opóźnienie";
        QTest::newRow("report 1, per row") << 9 << true << report << "TabSheet7"
                                           << "Sab_Ob / Opóźnienie";
    }
    void conversionErrorInARow()
    {
        QFETCH(int, row);
        QFETCH(bool, perRowView);
        QFETCH(QString, node);
        QFETCH(QString, page);
        QFETCH(QString, caption);
        form().show(); // a row's own page takes its panels when it is shown
        if (perRowView) form().ViewBtnClick();
        QCOMPARE(form().perRowView, perRowView);
        RowGrid& grid = form().rowGrid();
        grid.ActiveFlag[row]->setChecked(true);
        grid.DelayTime[row]->setText(QString());
        run(&TForm1::Zapisz1Click);
        QCOMPARE(
            prompts().messages,
            (Messages{{texts::ErrorTitle, caption + ": '' nie jest poprawną liczbą całkowitą"}}));
        QCOMPARE(form().named<QTreeWidget>(QStringLiteral("TreeView1"))->currentItem()->text(0),
                 node);
        expectShownWithFocus(*grid.DelayTime[row], page);
    }

    // The line hangs up in the middle of a read: the port error is shown, the cut read is
    // recorded as failed with why and the progress bar is back at its start, and the next read
    // asks for the code and succeeds on a terminal that answers again.
    void hangUpInTheMiddleOfARead()
    {
        const QString registerFile = fx_->path("cut.sqlite");
        form().setRegister(registerFile, QStringLiteral("Anna"));
        sim::Faults faults;
        faults.hangUpAfterFrames = 40;
        terminal().setFaults(faults);
        read();
        QCOMPARE(prompts().messages, (Messages{{texts::ErrorTitle, texts::SerialPortError}}));
        QVERIFY(!form().session.terminalLoginOpen);
        QCOMPARE(form().findChild<QProgressBar*>()->value(), 0);
        {
            const auto entries = siteregister::SiteRegister::open(registerFile).store->entries();
            QCOMPARE(entries.size(), std::size_t(1));
            QCOMPARE(entries[0].kind, siteregister::EntryKind::Read);
            QCOMPARE(entries[0].result, QString("failed"));
            QVERIFY(!entries[0].message.isEmpty());
        }
        form().setRegister(QString(), QString());

        const auto fresh = makeTerminal();
        fx_->attach(*fresh);
        prompts().messages.clear();
        read();
        QCOMPARE(prompts().dialogsShown, 2);
        QCOMPARE(prompts().messages, (Messages{{texts::InformationTitle, texts::ReadDone}}));
    }

    void files_data()
    {
        QTest::addColumn<int>("size");            // or NoSuchFile, DialogCancelled
        QTest::addColumn<bool>("edited");         // the editor holds an unsaved edit
        QTest::addColumn<QList<bool>>("answers"); // to the questions in order, true for Tak
        QTest::addColumn<QStringList>("shown");   // in order: the questions "size", "drop"; "error"
        QTest::addColumn<bool>("opens");
        const QList<bool> none;
        const QStringList size{"size"}, error{"error"};
        // The edits are asked about once, last: only a file that is about to replace them does.
        for (const bool edited : {false, true}) {
            const char* with = edited ? ", edited" : "";
            const QList<bool> drop = edited ? QList{true} : none;
            const QStringList dropShown = edited ? QStringList{"drop"} : QStringList{};
            QTest::addRow("1024 bytes%s", with) << 1024 << edited << drop << dropShown << true;
            QTest::addRow("1500 bytes, Tak: the first 1024%s", with)
                << 1500 << edited << QList{true} + drop << size + dropShown << true;
            QTest::addRow("2048 bytes, Tak: the first 1024%s", with)
                << 2048 << edited << QList{true} + drop << size + dropShown << true;
            QTest::addRow("2048 bytes, Nie%s", with)
                << 2048 << edited << QList{false} << size << false;
            QTest::addRow("1025 bytes, Nie by default%s", with)
                << 1025 << edited << none << size << false;
            QTest::addRow("1023 bytes%s", with) << 1023 << edited << none << error << false;
            QTest::addRow("1000 bytes%s", with) << 1000 << edited << none << error << false;
            QTest::addRow("no such file%s", with) << NoSuchFile << edited << none << error << false;
            QTest::addRow("dialog cancelled%s", with)
                << DialogCancelled << edited << none << QStringList{} << false;
        }
        QTest::newRow("1024 bytes, edited, kept")
            << 1024 << true << QList{false} << QStringList{"drop"} << false;
        QTest::newRow("1500 bytes, Tak, edited, kept")
            << 1500 << true << QList{true, false} << QStringList{"size", "drop"} << false;
    }

    // A file of 1024 bytes opens into the editor and saves back to the same bytes; a longer one
    // only after the question, as its first 1024 bytes; a short or missing one, a cancelled
    // dialog, or a longer one answered Nie, changes neither the image nor the editor. Unsaved edits
    // are given up only after the question about them, asked once the file is read and about to
    // replace them.
    void files()
    {
        QFETCH(int, size);
        QFETCH(bool, edited);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, shown);
        QFETCH(bool, opens);
        if (size >= 0) {
            QByteArray bytes = bytesOf(sim::sampleCells());
            bytes.resize(size, char(0x5A));
            writeFile(path("in.qb7"), bytes);
        }
        auto* nob = form().named<MaskEdit>(QStringLiteral("nob"));
        if (edited) {
            nob->setText(QStringLiteral("4321"));
            QVERIFY(form().changeTracker().modified());
        }
        form().image().fill(0x11);
        const QString before = nob->fixedText();
        if (size != DialogCancelled) prompts().fileAnswers << path("in.qb7");
        prompts().questionAnswers = answers;
        run(&TForm1::Otwrz1Click);
        const QHash<QString, QPair<QString, QString>> messages{
            {"size",
             {texts::QuestionTitle, texts::OpenOtherSize.arg(QStringLiteral("in.qb7")).arg(size)}},
            {"drop", {texts::QuestionTitle, texts::DropChanges}},
            {"error", {texts::ErrorTitle, texts::FileReadError}}};
        Messages expected;
        for (const QString& message : shown)
            expected << messages.value(message);
        QCOMPARE(prompts().messages, expected);
        QCOMPARE(prompts().fileDialogs.size(), 1);
        QVERIFY(prompts().questionAnswers.isEmpty());
        if (!opens) {
            QCOMPARE(form().image().bytes(), QByteArray(1024, char(0x11)));
            QCOMPARE(nob->fixedText(), before);
            QCOMPARE(form().changeTracker().modified(), edited);
            return;
        }
        QCOMPARE(nob->fixedText(), QString("1234"));
        QVERIFY(!form().changeTracker().modified());
        prompts().fileAnswers << path("out.qb7");
        run(&TForm1::Zapisz1Click);
        QCOMPARE(fileBytes(path("out.qb7")), fileBytes(path("in.qb7")).left(1024));
    }

    void cancelledDialogs()
    {
        run(&TForm1::Otwrz1Click);
        run(&TForm1::Zapisz1Click);
        QCOMPARE(prompts().fileDialogs.size(), 2);
        QVERIFY(prompts().messages.isEmpty());
        QCOMPARE(QDir(fx_->dir.path()).entryList({"*.qb7"}), QStringList());
    }

    // A save that cannot be written says so and leaves what was there whole.
    void failedSave()
    {
        QVERIFY(QDir(fx_->dir.path()).mkpath("taken.qb7"));
        prompts().fileAnswers << path("taken.qb7") << path("no/such/folder/x.qb7");
        run(&TForm1::Zapisz1Click);
        run(&TForm1::Zapisz1Click);
        QCOMPARE(prompts().messages, (Messages{{texts::ErrorTitle, texts::FileWriteError},
                                               {texts::ErrorTitle, texts::FileWriteError}}));
        QVERIFY(QFileInfo(path("taken.qb7")).isDir());
    }
};

QB7_APP_TEST_MAIN(TestCommands)
#include "test_commands.moc"

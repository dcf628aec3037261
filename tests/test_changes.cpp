// The window keeps the user's edits: the marker and the marks of what changed, the question before
// edits are dropped, the list of changes, the comparison with a file, "Nowy" and the shortcuts.
#include <QtTest>

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <csignal>

#include "AppTestMain.h"
#include "WindowFixture.h"
#include "app/ChangeMarks.h"
#include "app/ChangeTracker.h"
#include "app/QuitOnSignal.h"
#include "app/TChangesForm.h"
#include "base/Messages.h"
#include "editor/MaskEdit.h"
#include "editor/RadioGroup.h"
#include "image/CellMap.h"

namespace
{
const Messages DropQuestion{{texts::QuestionTitle, texts::DropChanges}};

// Answers the list dialog with a double click on its row that shows `text` in the second column.
ScriptedPrompts::DialogAnswer doubleClickRow(const QString& text, QStringList* rows = nullptr)
{
    return [text, rows](QDialog& dialog) {
        auto& list = static_cast<TChangesForm&>(dialog).list();
        QTreeWidgetItem* chosen = nullptr;
        for (int i = 0; i < list.topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = list.topLevelItem(i);
            if (rows)
                *rows << QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}
                             .join(u'|');
            if (item->text(1) == text) chosen = item;
        }
        if (chosen) emit list.itemActivated(chosen, 1);
        return dialog.result();
    };
}

// The rows of the list dialog, one "section|caption|a|b" text each; the dialog closed.
ScriptedPrompts::DialogAnswer listRows(QStringList& rows, QString& title)
{
    return [&rows, &title](QDialog& dialog) {
        title = dialog.windowTitle();
        doubleClickRow(QString(), &rows)(dialog);
        return int(QDialog::Rejected);
    };
}
} // namespace

class TestChanges : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx_;

    TForm1& form() { return fx_->form; }
    ScriptedPrompts& prompts() { return fx_->prompts(); }
    QString path(const char* name) const { return fx_->path(name); }
    void run(Command command) { fx_->run(command); }
    ChangeTracker& tracker() { return form().changeTracker(); }
    MaskEdit& nob() { return *form().named<MaskEdit>(QStringLiteral("nob")); }
    QString marker() { return form().named<QLabel>(QStringLiteral("ChangedL"))->text(); }

    const CatalogueField& field(const QString& key)
    {
        for (const CatalogueField& f : tracker().fields())
            if (f.key == key) return f;
        throw std::logic_error("no field " + key.toStdString());
    }

    // Sets a field as typing it would; the comparison runs once the events are done.
    void edit(const QString& key, const QString& value)
    {
        QCOMPARE(setFieldValue(field(key), value), QString());
        QCoreApplication::processEvents();
    }

    // The sample opened from a file: the baseline the edits start from.
    void openSample()
    {
        fx_->open(sim::sampleCells());
        QCOMPARE(prompts().messages, Messages{});
        QCOMPARE(nob().fixedText(), QString("1234"));
    }

    bool frameShown(const QString& control)
    {
        auto* frame = form().findChild<ChangeFrame*>(control + QStringLiteral("_changed"));
        return frame && frame->isVisibleTo(&form());
    }

    bool nodeMarked(int node)
    {
        return form()
            .named<QTreeWidget>(QStringLiteral("TreeView1"))
            ->topLevelItem(node)
            ->font(0)
            .bold();
    }

private slots:
    void init() { fx_ = std::make_unique<WindowFixture>(); }
    void cleanup() { fx_.reset(); }

    // The marker follows the editor: set by an edit, gone when the value is back.
    void markerFollowsTheEdits()
    {
        QCOMPARE(marker(), QString());
        openSample();
        QVERIFY(!tracker().modified());
        // A typed key: the edit's signal schedules the comparison.
        form().show();
        nob().setFocus();
        nob().setCursorPosition(4);
        QTest::keyClick(&nob(), Qt::Key_Backspace);
        QTest::keyClicks(&nob(), QStringLiteral("9"));
        QCoreApplication::processEvents();
        QCOMPARE(nob().fixedText(), QString("1239"));
        QCOMPARE(marker(), QString("Zmieniono"));
        // It stays in sight while the status bar shows a hint.
        form().named<QStatusBar>(QStringLiteral("StatusBar1"))->showMessage(texts::OpenHint);
        QVERIFY(form().named<QLabel>(QStringLiteral("ChangedL"))->isVisible());
        QVERIFY(frameShown("nob"));
        QVERIFY(nodeMarked(0));
        QVERIFY(!nodeMarked(1));
        edit("nob", "1234");
        QCOMPARE(marker(), QString());
        QVERIFY(!frameShown("nob"));
        QVERIFY(!nodeMarked(0));
    }

    // A mark follows its field when the other view takes the field or its row onto its own page.
    void marksFollowTheView()
    {
        openSample();
        form().show();
        edit("lim_a", "07");
        edit("line2.delay", "40");
        form().showField(*field("line2.delay").control);
        QWidget* const tableParent = field("lim_a").control->parentWidget();
        for (int view = 0; view < 2; ++view) {
            run(&TForm1::ViewBtnClick);
            QCoreApplication::processEvents();
            for (const char* key : {"lim_a", "line2.delay"}) {
                QWidget* control = field(key).control;
                auto* frame = form().findChild<ChangeFrame*>(control->objectName() + "_changed");
                QVERIFY(frame);
                QCOMPARE(frame->parentWidget(), control->parentWidget());
                QCOMPARE(frame->geometry(), control->geometry().adjusted(-2, -2, 2, 2));
                QVERIFY(!frame->isHidden());
            }
            // The limits move between the views' pages.
            QCOMPARE(field("lim_a").control->parentWidget() == tableParent, view == 1);
        }
    }

    // Each way of dropping the edits asks before they go (Otwórz once its file is read); Nie keeps
    // them and does nothing else, Tak goes on.
    void eachWayOutAsks_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<bool>("answer");
        for (int way = 0; way < 4; ++way) {
            const char* names[] = {"close button", "Zakończ", "Otwórz", "Odczyt"};
            QTest::addRow("%s, Nie", names[way]) << way << false;
            QTest::addRow("%s, Tak", names[way]) << way << true;
        }
    }

    void eachWayOutAsks()
    {
        QFETCH(int, way);
        QFETCH(bool, answer);
        openSample();
        form().show();
        edit("nob", "4321");
        prompts().questionAnswers << answer;
        const QByteArray wireBefore = fx_->sim->received();
        switch (way) {
        case 0:
            QCOMPARE(form().close(), answer);
            break;
        case 1:
            run(&TForm1::Zakocz1Click);
            break;
        case 2:
            writeFile(path("other.qb7"), bytesOf(sim::sampleCells()));
            prompts().fileAnswers << path("other.qb7");
            run(&TForm1::Otwrz1Click);
            break;
        default:
            prompts().answers << typeCode(QString::fromLatin1(sim::SampleAccessCode));
            run(&TForm1::Odczyt1Click);
        }
        QCOMPARE(prompts().messages.value(0), DropQuestion.value(0));
        if (!answer) {
            QCOMPARE(prompts().messages, DropQuestion);
            QVERIFY(form().isVisible());
            QCOMPARE(nob().fixedText(), QString("4321"));
            QCOMPARE(marker(), QString("Zmieniono"));
            // The sample's opening, and Otwórz's own dialog, shown before its question.
            QCOMPARE(prompts().fileDialogs.size(), way == 2 ? 2 : 1);
            QCOMPARE(fx_->sim->received(), wireBefore);
            return;
        }
        if (way < 2) {
            QVERIFY(!form().isVisible());
            return;
        }
        QCOMPARE(nob().fixedText(), QString("1234")); // read or opened again
        QCOMPARE(marker(), QString());
    }

    // Nothing is asked when nothing changed, nor after the edits were saved or programmed.
    void noQuestionWithoutUnsavedEdits_data()
    {
        QTest::addColumn<int>("keep");
        QTest::newRow("no edit") << 0;
        QTest::newRow("saved") << 1;
        QTest::newRow("programmed") << 2;
        QTest::newRow("read, failed half-way") << 3;
    }

    void noQuestionWithoutUnsavedEdits()
    {
        QFETCH(int, keep);
        form().show();
        if (keep == 1) {
            edit("nob", "4321");
            prompts().fileAnswers << path("saved.qb7");
            run(&TForm1::Zapisz1Click);
        } else if (keep == 2) {
            edit("nob", "4321");
            fx_->runWithCode(&TForm1::Programowanie1Click);
            QCOMPARE(prompts().messages.size(), 1); // "Zakończono programowanie terminala"
            prompts().messages.clear();
        } else if (keep == 3) {
            // What a failed read left is the terminal's, not the user's.
            edit("nob", "4321");
            sim::Faults faults;
            faults.refusedCells = {370};
            fx_->sim->setFaults(faults);
            prompts().questionAnswers << true;
            fx_->runWithCode(&TForm1::Odczyt1Click);
            QCOMPARE(prompts().messages,
                     (Messages{DropQuestion.value(0), {texts::ErrorTitle, texts::ReadFailed40}}));
            QCOMPARE(nob().fixedText(), QString("1234"));
            prompts().messages.clear();
        }
        QCOMPARE(marker(), QString());
        QVERIFY(!frameShown("nob"));
        QVERIFY(!nodeMarked(0));
        run(&TForm1::Otwrz1Click); // cancelled dialog
        QVERIFY(form().close());
        QCOMPARE(prompts().messages, Messages{});
    }

    // A signal ends the program without a question, as before.
    void signalEndsWithoutAQuestion()
    {
        form().show();
        edit("nob", "4321");
        quitOnTerminationSignals(&form());
        QTimer::singleShot(0, [] { std::raise(SIGTERM); });
        // Only when the signal fails to end the loop: then the result says so.
        QTimer::singleShot(20000, [] { QCoreApplication::exit(99); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(prompts().messages, Messages{});
    }

    // The list of changes: section, caption as qb7 show gives it, old and new values (a secret
    // masked); a double click shows the field. The marks go with a save.
    void listOfChanges()
    {
        run(&TForm1::Pokazmiany1Click);
        QCOMPARE(prompts().messages, (Messages{{texts::InformationTitle, texts::NoChanges}}));
        prompts().messages.clear();
        openSample();
        edit("nob", "4321");
        edit("szi", "13579");
        edit("line3.alarm_text", "Pozar");
        QStringList rows;
        QString title;
        prompts().answers << listRows(rows, title);
        run(&TForm1::Pokazmiany1Click);
        QCOMPARE(title, QString("Zmiany w konfiguracji"));
        const QString alarm = field("line3.alarm_text").caption;
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0], QString("10|Dane obiektu / Numer obiektu|\"1234\"|\"4321\""));
        QCOMPARE(rows[1], QString("10|%1|\"*****\"|\"*****\"").arg(field("szi").caption));
        QVERIFY2(rows[2].startsWith("20/30|" + alarm + "|\""), qPrintable(rows[2]));
        QVERIFY(rows[2].endsWith("|\"Pozar\""));
        QVERIFY(nodeMarked(0) && nodeMarked(1) && !nodeMarked(2));

        prompts().answers << doubleClickRow(alarm);
        run(&TForm1::Pokazmiany1Click);
        QWidget* text = field("line3.alarm_text").control;
        QCOMPARE(form().named<QTabWidget>(QStringLiteral("PageControl1"))->currentWidget(),
                 form().named<QWidget>(QStringLiteral("TabSheet2")));
        QCOMPARE(form().focusWidget(), text);

        prompts().fileAnswers << path("saved.qb7");
        run(&TForm1::Zapisz1Click);
        QVERIFY(!frameShown("nob") && !frameShown(text->objectName()));
        QVERIFY(!nodeMarked(0) && !nodeMarked(1));
        run(&TForm1::Pokazmiany1Click);
        QCOMPARE(prompts().messages, (Messages{{texts::InformationTitle, texts::NoChanges}}));
    }

    // The comparison with a file: the rows of qb7 diff (fields, then cells no field shows), with
    // the window's cells, link and editor left as they were.
    void compareWithAFile()
    {
        openSample();
        edit("nob", "4321");
        const QByteArray imageBefore = form().image().bytes();
        QByteArray other = bytesOf(sim::sampleCells());
        other[500] = 0x42; // no field covers it
        writeFile(path("other.qb7"), other);
        QStringList rows;
        QString title;
        // The cells no field covers are one row, closed until it is activated.
        QStringList cellRows;
        bool closedAtFirst = false;
        const auto openCells = [&cellRows, &closedAtFirst](QDialog& dialog) {
            auto& list = static_cast<TChangesForm&>(dialog).list();
            QTreeWidgetItem* cells = list.topLevelItem(list.topLevelItemCount() - 1);
            closedAtFirst = !cells->isExpanded();
            emit list.itemActivated(cells, 1);
            if (cells->isExpanded())
                for (int i = 0; i < cells->childCount(); ++i)
                    cellRows << cells->child(i)->text(1) + u'|' + cells->child(i)->text(2) + u'|' +
                                    cells->child(i)->text(3);
            return int(QDialog::Rejected);
        };
        prompts().fileAnswers << path("other.qb7");
        prompts().answers << listRows(rows, title);
        run(&TForm1::Porwnajzplikiem1Click);
        QCOMPARE(prompts().messages, Messages{});
        QCOMPARE(prompts().fileDialogs.value(1).title, QString("Porównaj z plikiem"));
        QCOMPARE(prompts().fileDialogs.value(1).filter, texts::ConfigFileFilter);
        QCOMPARE(title, QString("Porównanie z plikiem other.qb7"));
        QCOMPARE(rows, (QStringList{"10|Dane obiektu / Numer obiektu|\"1234\"|\"4321\"",
                                    "|1 komórka poza polami różni się||"}));
        prompts().fileAnswers << path("other.qb7");
        prompts().answers << openCells;
        run(&TForm1::Porwnajzplikiem1Click);
        QVERIFY(closedAtFirst);
        QCOMPARE(cellRows, (QStringList{QStringLiteral("Komórka 500|0x42|0x%1")
                                            .arg(QString::number(uchar(imageBefore[500]), 16)
                                                     .rightJustified(2, u'0')
                                                     .toUpper())}));
        QCOMPARE(form().image().bytes(), imageBefore);
        QCOMPARE(nob().fixedText(), QString("4321"));

        // Once more, the same bench; a double click shows the field.
        prompts().fileAnswers << path("other.qb7");
        prompts().answers << doubleClickRow(field("nob").caption);
        form().show();
        run(&TForm1::Porwnajzplikiem1Click);
        QCOMPARE(form().focusWidget(), &nob());

        // The same as the file: said so. The window still talks to its own terminal.
        prompts().fileAnswers << path("same.qb7");
        run(&TForm1::Zapisz1Click);
        prompts().fileAnswers << path("same.qb7");
        run(&TForm1::Porwnajzplikiem1Click);
        QCOMPARE(prompts().messages,
                 (Messages{{texts::InformationTitle, texts::SameAsFile.arg("same.qb7")}}));
        fx_->runWithCode(&TForm1::Odczyt1Click);
        QCOMPARE(prompts().messages.last(),
                 (QPair<QString, QString>{texts::InformationTitle, texts::ReadDone}));
    }

    // A file is compared as it is stored: its three paths on beside the "Enfora" modem ask
    // nothing, and its column holds the phone path on. The window's own opening keeps its rule:
    // the warning, and the phone path off.
    void compareShowsTheFilesPaths()
    {
        openSample();
        QCOMPARE(form().named<RadioGroup>(QStringLiteral("ModemType_RG"))->itemIndex(), 0);
        sim::Cells cells = sim::sampleCells();
        cells[cellmap::object::Paths] = cellmap::object::PathSmsBit | cellmap::object::PathGprsBit |
                                        cellmap::object::PathPhoneBit;
        writeFile(path("paths.qb7"), bytesOf(cells));
        QStringList rows;
        QString title;
        prompts().fileAnswers << path("paths.qb7");
        prompts().answers << listRows(rows, title);
        run(&TForm1::Porwnajzplikiem1Click);
        QCOMPARE(prompts().messages, Messages{});
        QCOMPARE(rows, QStringList{"10|" + field("opc1_2").caption + "|\"1\"|\"0\""});

        auto* phone = form().named<QCheckBox>(QStringLiteral("opc1_2"));
        prompts().fileAnswers << path("paths.qb7");
        run(&TForm1::Otwrz1Click);
        QCOMPARE(prompts().messages, (Messages{{texts::WarningTitle, texts::GprsFirst}}));
        QVERIFY(!phone->isChecked());
        QVERIFY(form().named<QCheckBox>(QStringLiteral("opc1_1"))->isChecked());
    }

    // An editor that would not save cannot be compared: the field's message, as Zapisz gives it,
    // and the window's cells as they were.
    void compareWhileAFieldDoesNotConvert()
    {
        openSample();
        const QByteArray image = form().image().bytes();
        edit("nob", "4321"); // written before the field that fails
        form().named<MaskEdit>(QStringLiteral("tw1_ME"))->setText(QString());
        prompts().fileAnswers << path("open.qb7");
        run(&TForm1::Porwnajzplikiem1Click);
        QCOMPARE(prompts().dialogsShown, 0);
        QCOMPARE(prompts().messages,
                 (Messages{{texts::ErrorTitle,
                            "Czas aktywacji WY1: '' nie jest poprawną liczbą całkowitą"}}));
        QCOMPARE(form().image().bytes(), image);
    }

    // A file the window would not open is not compared: the section's message, as opening gives it.
    void compareWithAFileThatDoesNotRead()
    {
        openSample();
        QByteArray broken = bytesOf(sim::sampleCells());
        broken[cellmap::object::ObjectNumber.start + 3] = '0' - 1; // the object number comes to -1
        for (int i = 0; i < 3; ++i)
            broken[cellmap::object::ObjectNumber.start + i] = '0';
        writeFile(path("broken.qb7"), broken);
        prompts().fileAnswers << path("broken.qb7");
        run(&TForm1::Porwnajzplikiem1Click);
        QCOMPARE(prompts().dialogsShown, 0);
        QCOMPARE(prompts().messages, (Messages{{texts::ErrorTitle, messages::ReadFailed10.text}}));
    }

    // A file that is not 1024 bytes is compared only after the window's question.
    void compareWithAFileOfAnotherSize()
    {
        QByteArray bytes = bytesOf(sim::sampleCells());
        bytes.resize(1030, char(0x5A));
        writeFile(path("long.qb7"), bytes);
        for (const bool answer : {false, true}) {
            prompts().messages.clear();
            prompts().fileAnswers << path("long.qb7");
            prompts().questionAnswers << answer;
            QStringList rows;
            QString title;
            prompts().answers << listRows(rows, title);
            run(&TForm1::Porwnajzplikiem1Click);
            QCOMPARE(prompts().messages.value(0),
                     (QPair<QString, QString>{texts::QuestionTitle,
                                              texts::OpenOtherSize.arg("long.qb7").arg(1030)}));
            QCOMPARE(rows.isEmpty(), !answer);
            prompts().answers.clear();
        }
    }

    // "Nowy": the editor as at start, after the question when it holds edits; saved, it gives
    // the bytes of a configuration saved at start.
    void newConfiguration()
    {
        prompts().fileAnswers << path("start.qb7");
        run(&TForm1::Zapisz1Click);
        openSample();
        run(&TForm1::Nowy1Click); // nothing changed since the opening: no question
        QCOMPARE(prompts().messages, Messages{});
        QCOMPARE(form().named<QLabel>(QStringLiteral("TermTypeL"))->text(), texts::ModelLabel);
        prompts().fileAnswers << path("new.qb7");
        run(&TForm1::Zapisz1Click);
        QCOMPARE(fileBytes(path("new.qb7")).toHex(), fileBytes(path("start.qb7")).toHex());

        edit("nob", "4321");
        prompts().questionAnswers << false;
        run(&TForm1::Nowy1Click);
        QCOMPARE(prompts().messages, DropQuestion);
        QCOMPARE(nob().fixedText(), QString("4321"));
        prompts().questionAnswers << true;
        run(&TForm1::Nowy1Click);
        const auto& fields = tracker().fields();
        const auto at = std::size_t(&field("nob") - fields.data());
        QCOMPARE(nob().fixedText(), tracker().startValues()[at]);
        QVERIFY(nob().fixedText() != QString("4321"));
        QCOMPARE(marker(), QString());
    }

    // The file commands' keys work from a field, none taken twice, F1 left free, Ctrl+P the
    // report's.
    void shortcuts()
    {
        QCOMPARE(form().Nowy1->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(form().named<QAction>("Otwrz1")->shortcut(), QKeySequence("Ctrl+O"));
        QCOMPARE(form().named<QAction>("Zapisz1")->shortcut(), QKeySequence("Ctrl+S"));
        QSet<QKeySequence> taken;
        for (const QAction* action : form().findChildren<QAction*>())
            for (const QKeySequence& key : action->shortcuts()) {
                QVERIFY2(!taken.contains(key), qPrintable(key.toString()));
                taken.insert(key);
            }
        QVERIFY(!taken.contains(QKeySequence(Qt::Key_F1)));
        QCOMPARE(form().named<QAction>("Drukujraport1")->shortcut(), QKeySequence("Ctrl+P"));

        form().show();
        QApplication::setActiveWindow(&form());
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        nob().setFocus();
        QTest::keyClick(&nob(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(prompts().fileDialogs.size(), 1);
        QCOMPARE(prompts().fileDialogs.value(0).title, QString("Otwieranie"));
    }
};

QB7_APP_TEST_MAIN(TestChanges)
#include "test_changes.moc"

// The window from the keyboard alone, and as a screen reader hears it.
#include <QtTest>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include "AppTestMain.h"
#include "WindowFixture.h"
#include "base/Messages.h"
#include "image/CellMap.h"
#include "model/FieldCaptions.h"
#include "model/FieldTable.h"
#include "sections/FieldBindings.h"

namespace
{

// Looked up again for every key sent, since a key press may move the focus; null while no widget
// of the application has it.
QWidget* focused()
{
    return QApplication::focusWidget();
}

// Gives an empty string both when nothing has the focus and when the focused widget has no object
// name.
QString focusedName()
{
    return focused() ? focused()->objectName() : QString();
}

// Presses the key until the focus is on the named control; false after `most` presses.
bool tabTo(const QString& name, Qt::Key key = Qt::Key_Tab, int most = 40)
{
    // The name is checked before each press, so a control that already has the focus costs no key.
    for (int i = 0; i < most && focusedName() != name; ++i)
        QTest::keyClick(focused(), key);
    // Compared once more because the loop also ends when the presses run out, and the last one may
    // have landed on the control.
    return focusedName() == name;
}

// What a screen reader hears of a widget.
QString heard(QWidget& widget, QAccessible::Text text = QAccessible::Name)
{
    // The marker for a widget without an accessible interface keeps that case apart from an empty
    // text, which is the expected description of a field without a unit.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
    return face ? face->text(text) : QStringLiteral("(nothing)");
}

} // namespace

// Qt Test calls init and cleanup around every test function and every data row, so each starts
// with a new window and no edits, queued answers or focus carry over.
class TestKeyboard : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> w_;

    TForm1& form() { return w_->form; }

    // A failed check in here returns from this helper only: the test is marked as failed, but its
    // caller goes on with the next line.
    void showWindow()
    {
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        // Qt reports a focus widget only for the active window, so the window must be active
        // before the focus is set and checked.
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        form().named<QWidget>(QStringLiteral("TreeView1"))->setFocus();
        QCOMPARE(focusedName(), QStringLiteral("TreeView1"));
    }

    // The names Tab stops at, from the focus on, until it comes back.
    static QStringList round(Qt::Key key)
    {
        QStringList names{focusedName()};
        // The way back is recognised by the widget and not by its name, because some stops have no
        // name and would look alike.
        const QWidget* start = focused();
        // The limit ends the walk if the focus is trapped in a loop that misses the start; the
        // extra entry then makes the comparison fail.
        for (int i = 0; i < 200; ++i) {
            QTest::keyClick(focused(), key);
            if (focused() == start) return names;
            names << focusedName();
        }
        return names << QStringLiteral("(no way back)");
    }

private slots:
    void init() { w_ = std::make_unique<WindowFixture>(); }
    void cleanup() { w_.reset(); }

    // Tab goes tree, the page's fields, the tool bar, and back to the tree; Shift+Tab the reverse.
    void tabWalksTheWindowRound()
    {
        showWindow();
        const QStringList forth = round(Qt::Key_Tab);
        // Empty strings stand for stops without an object name. The order is that of the form, not
        // of the numbers: opc1_1 comes before opc1_0.
        const QStringList expected{"TreeView1",
                                   "nob",
                                   "szi",
                                   "pbx_pin",
                                   "",
                                   "opc1_1",
                                   "opc1_0",
                                   "opc1_2",
                                   "",
                                   "tw1_ME",
                                   "ToolButton1",
                                   "ToolButton2",
                                   "ToolButton3",
                                   "ToolButton4",
                                   "ToolButton5",
                                   "ToolButton6",
                                   "ToolButton7",
                                   "ToolButton8",
                                   "ToolButton11"};
        QCOMPARE(forth, expected);
        QStringList back = round(Qt::Key_Backtab);
        // Both walks begin with the tree, so only the rest is turned round: forward A, B, C gives
        // backward A, C, B, and reversing from the second entry on restores A, B, C.
        std::reverse(back.begin() + 1, back.end());
        QCOMPARE(back, forth);
    }

    void commandsHaveKeysShownInTheirMenu()
    {
        const QList<QAction*> items =
            form().named<QToolButton>(QStringLiteral("ToolButton2"))->menu()->actions();
        // Checked first, as the next lines index both entries.
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->shortcut(), QKeySequence(Qt::Key_F5));
        QCOMPARE(items[1]->shortcut(), QKeySequence(Qt::Key_F6));
    }

    // Read, change the ping period on the GPRS page, program, save: keys only.
    void readChangeProgramSaveByKeys()
    {
        showWindow();
        // Queued before the key press, because the code is asked for while F5 is being handled. It
        // is the only answer queued, so programming with F6 has to manage without another.
        w_->prompts().answers << typeCode(QString::fromLatin1(sim::SampleAccessCode));
        QTest::keyClick(focused(), Qt::Key_F5);
        QCOMPARE(w_->prompts().messages.last().second, texts::ReadDone);

        // Reading must leave the focus on the tree, or the Down keys below would go to another
        // control.
        QVERIFY(form().named<QWidget>(QStringLiteral("TreeView1"))->hasFocus());
        // Counted from the row that is current after reading, so adding or moving tree rows
        // changes the number of presses.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(focused(), Qt::Key_Down); // "40 Tor GPRS"
        QVERIFY(tabTo(QStringLiteral("okr_ping")));
        // Selects the value just read, so that typing replaces it instead of adding to it.
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused(), QStringLiteral("77"));
        // Leaves the field, so F6 has to work from whichever control comes next.
        QTest::keyClick(focused(), Qt::Key_Tab);

        QTest::keyClick(focused(), Qt::Key_F6);
        QCOMPARE(w_->prompts().messages.last().second, texts::ProgramDone);
        // Looks into the simulated terminal's cells, which shows that the typed value reached the
        // terminal and not just the window.
        QCOMPARE(int(w_->sim->cells()[cellmap::gprs::PingPeriod]), 77);

        w_->prompts().fileAnswers << w_->path("saved.qb7");
        QTest::keyClick(focused(), Qt::Key_S, Qt::ControlModifier);
        // The saved file holds a cell at the offset equal to its address, so the same constant
        // finds the value in both places.
        QCOMPARE(int(fileBytes(w_->path("saved.qb7")).at(cellmap::gprs::PingPeriod)), 77);
    }

    // Every field is heard by the name its page shows beside it; where the form has the field's
    // own label (named after the field), by that label's text.
    void everyFieldIsHeardByItsLabel()
    {
        const FieldBindings& bound = form().fieldBindings();
        // Counts the fields compared with a label of their own. Without the minimum below, renamed
        // labels would skip that comparison unnoticed.
        int labelled = 0;
        for (int i = 0; i < int(model::fields().size()); ++i) {
            const QString& key = model::fields()[std::size_t(i)].key;
            const QString name = heard(bound.control(i));
            QVERIFY2(!name.isEmpty(), qPrintable(key));
            QCOMPARE(name, model::fieldCaption(key)->name);
            QString own = key;
            // A key "abc_CB" looks for the label "abcL", and "nob" for "nobL".
            own.remove(QRegularExpression("_CB$"));
            if (const auto* label = form().findChild<QLabel*>(own + "L")) {
                QString text = label->text().trimmed();
                text.remove(u':');
                // The key is paired with the name so that a failure shows which field differs.
                QCOMPARE(std::make_pair(key, name), std::make_pair(key, text));
                ++labelled;
            }
        }
        QVERIFY(labelled >= 6);
    }

    // The description is the unit, empty where there is none. It does not follow from the column
    // name: line8.second is in seconds, report2.second in minutes.
    void rowsAndUnitsAreHeard_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("row and column") << "line3.delay"
                                        << "Linia 3, Opóźnienie"
                                        << "* 10 ms";
        QTest::newRow("a line's seconds") << "line8.second"
                                          << "Linia 8, Zwłoka"
                                          << "s";
        QTest::newRow("a report's period") << "report2.second"
                                           << "TO GPRS, Okres testów"
                                           << "min";
        QTest::newRow("a path flag") << "line1.gprs2"
                                     << "Linia 1, Tor GPRS, Baza 2"
                                     << "";
        QTest::newRow("label, not group") << "tw1_ME"
                                          << "Czas aktywacji WY1"
                                          << "s";
        QTest::newRow("label, not value") << "ilp_gprs"
                                          << "Ilość prób wysłania meldunku"
                                          << "";
        QTest::newRow("a base's address") << "dest2_ip"
                                          << "Baza 2, IP"
                                          << "";
        QTest::newRow("unit with a dot") << "okr_ping"
                                         << "Okres pingów"
                                         << "min.";
    }

    void rowsAndUnitsAreHeard()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QWidget& control = form().fieldBindings().control(model::fieldIndex(key));
        QCOMPARE(heard(control), name);
        QCOMPARE(heard(control, QAccessible::Description), description);
    }

    void picturesAndTheTreeAreHeard()
    {
        const std::pair<const char*, QString> named[] = {
            {"ToolButton5", texts::OpenHint},      {"ToolButton6", texts::SaveHint},
            {"ToolButton7", texts::ReadHint},      {"ToolButton8", texts::ProgramHint},
            {"TreeView1", texts::SectionTreeName},
        };
        for (const auto& [control, name] : named)
            QCOMPARE(heard(*form().named<QWidget>(QLatin1String(control))), name);
    }

    // A window smaller than the form scrolls it, the controls where the form put them; at the
    // form's size nothing scrolls.
    void smallWindowScrollsTheForm()
    {
        auto* scroll = form().named<QScrollArea>(QStringLiteral("ClientScroll"));
        QWidget* page = form().named<QWidget>(QStringLiteral("PageControl1"));
        // Taken before the window is shown, as the reference for the position after scrolling.
        const QRect placed = page->geometry();
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        // Scroll bars change only as layout events are handled, so the check is retried instead of
        // made once.
        QTRY_VERIFY(!scroll->horizontalScrollBar()->isVisible() &&
                    !scroll->verticalScrollBar()->isVisible());
        form().resize(600, 330);
        QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible() &&
                    scroll->verticalScrollBar()->isVisible());
        scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
        // Geometry is relative to the parent, so it stays the same when the scrolled content moves
        // as a whole; a control laid out anew would differ.
        QCOMPARE(page->geometry(), placed);
        // Seen from the scroll area, the left edge is now outside, which proves that the content
        // really moved.
        QVERIFY(page->mapTo(scroll, QPoint(0, 0)).x() < 0);
    }
};

QB7_APP_TEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"

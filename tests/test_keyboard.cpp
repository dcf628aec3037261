// The window from the keyboard alone, and as a screen reader hears it.
#include <QtTest>

#include <QApplication>
#include <QMenu>
#include <QToolButton>

#include "AppTestMain.h"
#include "WindowFixture.h"
#include "base/Messages.h"
#include "image/CellMap.h"

namespace
{

QWidget* focused()
{
    return QApplication::focusWidget();
}

QString focusedName()
{
    return focused() ? focused()->objectName() : QString();
}

// Presses the key until the focus is on the named control; false after `most` presses.
bool tabTo(const QString& name, Qt::Key key = Qt::Key_Tab, int most = 40)
{
    for (int i = 0; i < most && focusedName() != name; ++i)
        QTest::keyClick(focused(), key);
    return focusedName() == name;
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> w_;

    TForm1& form() { return w_->form; }

    void showWindow()
    {
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        form().named<QWidget>(QStringLiteral("TreeView1"))->setFocus();
        QCOMPARE(focusedName(), QStringLiteral("TreeView1"));
    }

    // The names Tab stops at, from the focus on, until it comes back.
    static QStringList round(Qt::Key key)
    {
        QStringList names{focusedName()};
        const QWidget* start = focused();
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
        std::reverse(back.begin() + 1, back.end());
        QCOMPARE(back, forth);
    }

    void commandsHaveKeysShownInTheirMenu()
    {
        const QList<QAction*> items =
            form().named<QToolButton>(QStringLiteral("ToolButton2"))->menu()->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->shortcut(), QKeySequence(Qt::Key_F5));
        QCOMPARE(items[1]->shortcut(), QKeySequence(Qt::Key_F6));
    }

    // Read, change the ping period on the GPRS page, program, save: keys only.
    void readChangeProgramSaveByKeys()
    {
        showWindow();
        w_->prompts().answers << typeCode(QString::fromLatin1(sim::SampleAccessCode));
        QTest::keyClick(focused(), Qt::Key_F5);
        QCOMPARE(w_->prompts().messages.last().second, texts::ReadDone);

        QVERIFY(form().named<QWidget>(QStringLiteral("TreeView1"))->hasFocus());
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(focused(), Qt::Key_Down); // "40 Tor GPRS"
        QVERIFY(tabTo(QStringLiteral("okr_ping")));
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused(), QStringLiteral("77"));
        QTest::keyClick(focused(), Qt::Key_Tab);

        QTest::keyClick(focused(), Qt::Key_F6);
        QCOMPARE(w_->prompts().messages.last().second, texts::ProgramDone);
        QCOMPARE(int(w_->sim->cells()[cellmap::gprs::PingPeriod]), 77);

        w_->prompts().fileAnswers << w_->path("saved.qb7");
        QTest::keyClick(focused(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(int(fileBytes(w_->path("saved.qb7")).at(cellmap::gprs::PingPeriod)), 77);
    }
};

QB7_APP_TEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"

// The row grid and the editor's pages: the rows' controls and their enabling by row kind, the
// path switches with the modem type, and the two views of the lines and reports.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "AppTestMain.h"
#include "ScriptedPrompts.h"
#include "app/TForm1.h"
#include "base/Messages.h"
#include "editor/DependentEnabling.h"
#include "editor/MaskEdit.h"
#include "editor/RadioGroup.h"
#include "editor/RowGridBuilder.h"

namespace
{

// These are item indices of the ModemType_RG radio group. The tests below expect index 0 to let
// GPRS and phone exclude each other and index 1 to allow both together.
constexpr int Enfora = 0;
constexpr int Simcom = 1;

// Returns the indices of the panel's children that are hidden in their own right. It asks
// isHidden() and not isVisible(), because several tests never show the form, and there every child
// would count as not visible.
QList<int> hiddenPositions(const QWidget& panel)
{
    QList<int> hidden;
    const QWidgetList children = panelChildren(panel);
    for (int p = 0; p < children.size(); ++p)
        if (children[p]->isHidden()) hidden << p;
    return hidden;
}

// Gives one entry per path group, in the order SMS, GPRS, phone, true when that group's flags are
// enabled for the row. A group with mixed flags makes the whole result empty, which cannot equal
// any expected three-entry list, so the caller's comparison fails.
QList<bool> flagGroupsEnabled(const RowGrid& grid, int row)
{
    QList<bool> groups;
    for (int g = 0; g < RowGrid::PathGroups; ++g) {
        // Both start true and each flag clears one of them. Flags on, off, on leave both false,
        // which is the mixed case; a uniform group leaves exactly one true, and that is the answer
        // in all.
        bool all = true, none = true;
        for (int b = 0; b < RowGrid::PathNumbers; ++b) {
            const bool on = grid.pathFlag(g, b, row)->isEnabled();
            all = all && on;
            none = none && !on;
        }
        if (!all && !none) return {}; // the three flags of a group always go together
        groups << all;
    }
    return groups;
}

// Reads the Base role in the widget's current colour group, so the result depends on the enabled
// state as well as on a colour set on the field.
QColor fieldColour(const QWidget& field)
{
    return field.palette().color(QPalette::Base);
}

// Everything a view switch must keep: each row control's value and its enabled, hidden and
// colour state.
QStringList rowState(const RowGrid& grid)
{
    // Entries are appended in row, panel and child order, so two snapshots can be compared as
    // plain lists. Parents and positions are left out on purpose of the comparison: a view switch
    // moves the panels, and only the contents must stay the same.
    QStringList state;
    for (int r = RowGrid::FirstRow; r <= RowGrid::LastRow; ++r) {
        for (QWidget* panel : {grid.ParamsPanel[r], grid.PathsPanel[r], grid.AlarmTextPanel[r],
                               grid.RestoreTextPanel[r]}) {
            // Some rows lack some of these panels, so a null entry is passed over.
            if (!panel) continue;
            for (QWidget* w : panelChildren(*panel)) {
                // Stays empty for labels and other controls without an input value; their enabled,
                // hidden and colour state is still recorded.
                QString value;
                if (auto* edit = qobject_cast<QLineEdit*>(w)) value = editText(*edit);
                if (auto* box = qobject_cast<QCheckBox*>(w)) value = box->isChecked() ? "X" : "-";
                if (auto* combo = qobject_cast<QComboBox*>(w)) value = combo->currentText();
                state << QString("%1 %2 %3 %4 %5")
                             .arg(r)
                             .arg(value)
                             .arg(w->isEnabled())
                             .arg(w->isHidden())
                             .arg(fieldColour(*w).name());
            }
        }
    }
    return state;
}

} // namespace

// Every test function, and every data row of one, runs on its own form built over a settings file
// in a temporary folder, with message boxes answered by scripted prompts. The tests work the real
// controls, found by object name, and then read the state back through the row grid and the
// helpers above. Row numbers are those of RowGrid, lines first and reports after them.
class TestRowGrid : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared before form_, so that even without cleanup() the form would be destroyed first,
    // while the prompts still exist.
    std::unique_ptr<ScopedScriptedPrompts> prompts_;
    std::unique_ptr<TForm1> form_;

    // The path stays the same for the whole run, which lets a test destroy the form and open a
    // second one on the file it left behind.
    QString settingsPath() const { return dir_.filePath("prog_qb7.cfg"); }
    // Valid only while form_ is set. After form_ is replaced the call gives the new form's grid,
    // so don't hold the reference across a reset.
    RowGrid& grid() { return form_->rowGrid(); }
    // Changes page the way a user does, through the tree's current item. The node is a top-level
    // index: 1 is the page of the lines and 2 the page of the reports.
    void selectNode(int node)
    {
        form_->named<QTreeWidget>(QStringLiteral("TreeView1"))
            ->setCurrentItem(
                form_->named<QTreeWidget>(QStringLiteral("TreeView1"))->topLevelItem(node));
    }

private slots:
    // Qt Test calls this before each test function and each data row.
    void init()
    {
        // The form of the previous case wrote its settings when it was destroyed. Left in place,
        // they would carry for example the per-row view into the next case.
        QFile::remove(settingsPath());
        // The prompts go in before the form is built, so a message raised during construction
        // would already reach them.
        prompts_ = std::make_unique<ScopedScriptedPrompts>();
        form_ = std::make_unique<TForm1>(settingsPath());
    }

    void cleanup()
    {
        // The reverse of init(): the form goes while the scripted prompts are still in place.
        form_.reset();
        prompts_.reset();
    }

    // Checks the state of a form that found no settings file. It also pins the child order of the
    // parameter panel, on which the position numbers in rowKinds_data() rest.
    void startUp()
    {
        for (int r = RowGrid::FirstRow; r <= RowGrid::LastRow; ++r) {
            const QWidgetList children = panelChildren(*grid().ParamsPanel[r]);
            QCOMPARE(children.size(), 13);
            QCOMPARE(children[0]->objectName(), QString("S%1L").arg(r));
            const QList<QWidget*> windowed{grid().ActiveFlag[r],      grid().LevelChoice[r],
                                           grid().DelayTime[r],       grid().SecondTime[r],
                                           grid().SubsystemNumber[r], grid().AlarmCode[r],
                                           grid().RestoreCode[r]};
            // Positions 0 to 5 come before these seven controls. The flag is therefore 6, level 7,
            // delay 8, second time 9, subsystem 10, alarm code 11 and restore code 12.
            QCOMPARE(children.mid(6), windowed);
            QCOMPARE(children[2], grid().DelayUnit[r]);
            QCOMPARE(grid().DelayUnit[r]->text(), QString("* 10 ms"));
            // Together with the unit label this reads as 20 * 10 ms, that is 200 ms.
            QCOMPARE(grid().DelayTime[r]->fixedText(), QString("020"));
            QVERIFY(!grid().ActiveFlag[r]->isChecked());
            // Starts at 7 because position 6 is the row's own flag, which must stay usable to
            // switch the row on.
            for (int p = 7; p < 13; ++p)
                QVERIFY(!children[p]->isEnabled());
            QCOMPARE(flagGroupsEnabled(grid(), r), (QList<bool>{false, false, false}));
            // Only line rows have an alarm text; for a report row the accessor returns null, so
            // callers must test isLine() first.
            QCOMPARE(grid().alarmText(r) != nullptr, RowGrid::isLine(r));
        }
        QCOMPARE(grid().alarmText(8)->maxLength(), 32);
        QVERIFY(!grid().restoreText(8)->isEnabled());
        QCOMPARE(grid().SubsystemNumber[1]->count(), 9);
        // The phone switch is off: its groups are disabled, the SMS and GPRS ones are not.
        QVERIFY(!form_->named<MaskEdit>(QStringLiteral("tl_1"))->isEnabled());
        QVERIFY(!form_->named<QComboBox>(QStringLiteral("typ_txt"))->isEnabled());
        QVERIFY(form_->named<MaskEdit>(QStringLiteral("pbx1"))->isEnabled());
        QVERIFY(form_->named<MaskEdit>(QStringLiteral("okr_ping"))->isEnabled());
        QCOMPARE(form_->named<QComboBox>(QStringLiteral("ilp_gprs"))->currentText(), QString("5"));
        // An index of -1 means that nothing is selected in the list.
        QCOMPARE(form_->named<QComboBox>(QStringLiteral("local_apn"))->currentIndex(), -1);
        QCOMPARE(form_->named<QComboBox>(QStringLiteral("pbxc"))->currentText(),
                 QString("48601000310"));
    }

    // One data row for each kind of grid row. A single line stands for all the lines, while every
    // report from 9 to 15 has its own entry.
    void rowKinds_data()
    {
        QTest::addColumn<int>("row");
        // Child positions in the parameter panel, as fixed by startUp(). For row 9 the list 0, 3,
        // 7, 9 includes the level choice (7) and the second time (9).
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<QList<bool>>("paths"); // SMS, GPRS, phone flags enabled when ticked
        QTest::newRow("line 4") << 4 << QList<int>{} << QList<bool>{true, true, true};
        QTest::newRow("9 Sab_Ob") << 9 << QList<int>{0, 3, 7, 9} << QList<bool>{true, true, true};
        // Rows 10 to 12 are the ones with restricted paths: 10 allows GPRS only, 11 SMS only, and
        // 12 SMS and phone.
        QTest::newRow("10 TO GPRS")
            << 10 << QList<int>{1, 2, 5, 7, 8, 12} << QList<bool>{false, true, false};
        QTest::newRow("11 TO SMS")
            << 11 << QList<int>{1, 2, 5, 7, 8, 12} << QList<bool>{true, false, false};
        QTest::newRow("12 TO DZW.")
            << 12 << QList<int>{1, 2, 4, 5, 7, 8, 10, 11, 12} << QList<bool>{true, false, true};
        QTest::newRow("13 LogGPRS")
            << 13 << QList<int>{1, 2, 4, 7, 8, 11} << QList<bool>{true, true, true};
        QTest::newRow("14 Aw_Akum")
            << 14 << QList<int>{1, 2, 7, 8} << QList<bool>{true, true, true};
        QTest::newRow("15 Serwis") << 15 << QList<int>{1, 2, 7, 8} << QList<bool>{true, true, true};
    }

    // Ticks and unticks one row's flag and checks that hiding depends on the row kind alone, while
    // enabling and colour follow the flag.
    void rowKinds()
    {
        QFETCH(int, row);
        QFETCH(QList<int>, hidden);
        QFETCH(QList<bool>, paths);
        form_->named<RadioGroup>(QStringLiteral("ModemType_RG"))
            ->setItemIndex(Simcom); // all three paths on together
        // The modem type has to be set first: with the other type, the phone switch would be
        // refused while GPRS is on.
        form_->named<QCheckBox>(QStringLiteral("opc1_2"))->setChecked(true);
        QCheckBox& box = *grid().ActiveFlag[row];
        const QWidget& panel = *grid().ParamsPanel[row];
        // Taken from the panel, since an inactive field is expected to blend into it.
        const QColor buttonFace = panel.palette().color(QPalette::Button);
        // The controls are already hidden before the flag is first ticked.
        QCOMPARE(hiddenPositions(panel), hidden);

        // Repeating the switch shows that nothing accumulates from one pass to the next. The last
        // value is true because the check after the loop needs an active row.
        for (const bool active : {true, false, true, false, true}) {
            box.setChecked(active);
            QCOMPARE(hiddenPositions(panel), hidden);
            const QWidgetList children = panelChildren(panel);
            // Position 6, the flag, is enabled in either state. A hidden control stays disabled
            // even on an active row: on row 10, position 12 is hidden, so it is expected disabled
            // in both passes.
            for (int p = 0; p < children.size(); ++p)
                QCOMPARE(children[p]->isEnabled(), p == 6 || (active && !hidden.contains(p)));
            QCOMPARE(flagGroupsEnabled(grid(), row),
                     (active ? paths : QList<bool>{false, false, false}));
            // The colour follows the flag alone. It is checked on rows 10 to 12 too, where this
            // field is hidden and disabled.
            QCOMPARE(fieldColour(*grid().RestoreCode[row]),
                     active ? QColor(187, 253, 187) : buttonFace);
            if (RowGrid::isLine(row)) QCOMPARE(grid().alarmText(row)->isEnabled(), active);
        }
        // Any refresh lifts the report's own path restriction.
        form_->named<QCheckBox>(QStringLiteral("opc1_0"))->setChecked(false);
        // The switch goes off and on again because setting a check box to the value it already has
        // emits no signal, and so would refresh nothing. On row 12 the flags go from SMS and phone
        // only to all three.
        form_->named<QCheckBox>(QStringLiteral("opc1_0"))->setChecked(true);
        QCOMPARE(flagGroupsEnabled(grid(), row), (QList<bool>{true, true, true}));
    }

    // Each row gives a starting state, one action, the number of warnings it raises and the
    // switches that must result. SMS is on at the start of each case.
    void pathSwitches_data()
    {
        QTest::addColumn<int>("modem");
        QTest::addColumn<bool>("gprs");  // before the action
        QTest::addColumn<bool>("phone"); // before the action
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("warnings");
        QTest::addColumn<QList<bool>>("switches"); // SMS, GPRS, phone after the action
        // Here the phone switch is refused: one warning appears and it springs back to off.
        QTest::newRow("Enfora: phone on beside GPRS")
            << Enfora << true << false << "phone on" << 1 << QList<bool>{true, true, false};
        QTest::newRow("Enfora: phone on, GPRS off")
            << Enfora << false << false << "phone on" << 0 << QList<bool>{true, false, true};
        // The opposite order is not refused. GPRS wins, and the phone switch goes off without a
        // warning.
        QTest::newRow("Enfora: GPRS on beside phone")
            << Enfora << false << true << "gprs on" << 0 << QList<bool>{true, true, false};
        QTest::newRow("Simcom: phone on beside GPRS")
            << Simcom << true << false << "phone on" << 0 << QList<bool>{true, true, true};
        QTest::newRow("Simcom: GPRS on beside phone")
            << Simcom << false << true << "gprs on" << 0 << QList<bool>{true, true, true};
        // The conflict can also arise from changing the modem type. It is settled as in the first
        // case, with one warning and the phone switch off.
        QTest::newRow("Simcom with both, then Enfora")
            << Simcom << true << true << "enfora" << 1 << QList<bool>{true, true, false};
        QTest::newRow("SMS off") << Enfora << true << false << "sms off" << 0
                                 << QList<bool>{false, true, false};
        QTest::newRow("GPRS off") << Enfora << true << false << "gprs off" << 0
                                  << QList<bool>{true, false, false};
    }

    // Brings the form into the starting state, performs one action, then checks the warnings, the
    // switches and everything that depends on them.
    void pathSwitches()
    {
        QFETCH(int, modem);
        QFETCH(bool, gprs);
        QFETCH(bool, phone);
        QFETCH(QString, action);
        QFETCH(QList<bool>, switches);
        // The modem type comes before the switches, because it decides whether the starting pair
        // is allowed at all. GPRS is set before phone so that, when it is to be off, it is already
        // out of the way.
        form_->named<RadioGroup>(QStringLiteral("ModemType_RG"))->setItemIndex(modem);
        form_->named<QCheckBox>(QStringLiteral("opc1_1"))->setChecked(gprs);
        form_->named<QCheckBox>(QStringLiteral("opc1_2"))->setChecked(phone);
        // Row 2 is made active so its path flags can show the switches; row 3 stays inactive for
        // comparison.
        grid().ActiveFlag[2]->setChecked(true);
        (*prompts_)->messages.clear();

        // Exactly one of these branches matches each data row. The action goes through the control
        // itself, so the form's own handlers run.
        if (action == "phone on")
            form_->named<QCheckBox>(QStringLiteral("opc1_2"))->setChecked(true);
        if (action == "gprs on")
            form_->named<QCheckBox>(QStringLiteral("opc1_1"))->setChecked(true);
        if (action == "gprs off")
            form_->named<QCheckBox>(QStringLiteral("opc1_1"))->setChecked(false);
        if (action == "sms off")
            form_->named<QCheckBox>(QStringLiteral("opc1_0"))->setChecked(false);
        if (action == "enfora")
            form_->named<RadioGroup>(QStringLiteral("ModemType_RG"))->setItemIndex(Enfora);

        QFETCH(int, warnings);
        QCOMPARE((*prompts_)->messages.size(), warnings);
        // Both conflicts are expected to give the same title and text; with no warnings the loop
        // does nothing.
        for (const auto& [title, text] : (*prompts_)->messages) {
            QCOMPARE(title, QString("Ostrzeżenie"));
            QCOMPARE(text, QString("Najpierw  należy wyłączyć  \"Tor GPRS\""));
        }
        const QList<bool> on{form_->named<QCheckBox>(QStringLiteral("opc1_0"))->isChecked(),
                             form_->named<QCheckBox>(QStringLiteral("opc1_1"))->isChecked(),
                             form_->named<QCheckBox>(QStringLiteral("opc1_2"))->isChecked()};
        QCOMPARE(on, switches);
        // Each switch governs its groups' controls and every row's flags of its path.
        const QList<QList<QWidget*>> governed{
            {form_->named<MaskEdit>(QStringLiteral("pbx3")),
             form_->named<QCheckBox>(QStringLiteral("baz_sms1_CB")),
             form_->named<QComboBox>(QStringLiteral("ilp_sgm")),
             form_->named<QLabel>(QStringLiteral("ilp_sgmL"))},
            {form_->named<QWidget>(QStringLiteral("TabSheet4")),
             form_->named<QLabel>(QStringLiteral("Title4L")),
             form_->named<QGroupBox>(QStringLiteral("ParametryBazGB")),
             form_->named<MaskEdit>(QStringLiteral("okr_ping")),
             form_->named<QLabel>(QStringLiteral("okr_pingUnitL")),
             form_->named<QLineEdit>(QStringLiteral("apn_2"))},
            {form_->named<MaskEdit>(QStringLiteral("tl_2")),
             form_->named<QCheckBox>(QStringLiteral("baz_tel3_CB")),
             form_->named<QComboBox>(QStringLiteral("typ_txt")),
             form_->named<QLabel>(QStringLiteral("typ_txtL"))}};
        // The outer index follows the order SMS, GPRS, phone in both lists. The object name in the
        // message tells which control failed.
        for (int g = 0; g < 3; ++g)
            for (QWidget* w : governed[g])
                QVERIFY2(w->isEnabled() == switches[g], qPrintable(w->objectName()));
        // These three belong to no single path and must stay enabled whichever switches are off.
        QVERIFY(form_->named<QComboBox>(QStringLiteral("pbxc"))->isEnabled());
        QVERIFY(form_->named<QGroupBox>(QStringLiteral("ParametryStBazowejGB"))->isEnabled());
        QVERIFY(form_->named<QGroupBox>(QStringLiteral("RozkazyUprTelGB"))->isEnabled());
        // An active line has no path restriction of its own, so its flag groups equal the
        // switches. An inactive row keeps all its flags disabled, even for a path that is on.
        QCOMPARE(flagGroupsEnabled(grid(), 2), switches);
        QCOMPARE(flagGroupsEnabled(grid(), 3), (QList<bool>{false, false, false}));
    }

    // Walks through all the tree nodes in the table view, the per-row view and the table view
    // again. Only nodes 1 and 2, the lines and the reports, lead to different pages.
    void treeSelectsPagesInBothViews()
    {
        // isVisible() is true only inside a shown window, so the form has to be shown here.
        form_->show();
        const QStringList tablePages{"TabSheet1", "TabSheet2", "TabSheet3",
                                     "TabSheet4", "TabSheet5", "TabSheet8"};
        const QStringList perRowPages{"TabSheet1", "TabSheet6", "TabSheet7",
                                      "TabSheet4", "TabSheet5", "TabSheet8"};
        for (const bool perRow : {false, true, false}) {
            // The view is set directly, without the button, so the page is chosen when the next
            // node is selected.
            form_->perRowView = perRow;
            // Counting down ends on node 0, the object-data page, which the check of the button's
            // parent after the loops relies on. It also makes the first selection of the next pass
            // a real change.
            for (int node = 5; node >= 0; --node) {
                selectNode(node);
                QWidget* page =
                    form_->named<QTabWidget>(QStringLiteral("PageControl1"))->currentWidget();
                QCOMPARE(page->objectName(), (perRow ? perRowPages : tablePages)[node]);
                QVERIFY(page->isVisible());
            }
        }
        // The object-data page parks the view button on the lines' table page.
        QCOMPARE(form_->named<QPushButton>(QStringLiteral("ViewBtn"))->parentWidget(),
                 form_->named<QWidget>(QStringLiteral("TabSheet2")));
        QVERIFY(form_->named<QTabWidget>(QStringLiteral("PageControl1"))->tabBar()->isHidden());
    }

    // Moves the row panels between the table and the single-row pages and back, and checks where
    // they land each time. At the end the contents must match the snapshot taken at the start.
    void switchingViewsKeepsEveryRow()
    {
        form_->show();
        form_->named<RadioGroup>(QStringLiteral("ModemType_RG"))->setItemIndex(Simcom);
        form_->named<QCheckBox>(QStringLiteral("opc1_2"))->setChecked(true);
        // Two lines and two reports become active, so the snapshot holds active and inactive rows
        // of both sorts.
        for (int r : {3, 5, 10, 12})
            grid().ActiveFlag[r]->setChecked(true);
        form_->named<QCheckBox>(QStringLiteral("opc1_0"))
            ->setChecked(false); // some disabled flags on active rows
        grid().DelayTime[3]->setText("123");
        grid().alarmText(3)->setText("Alarm ą");
        // Group 1 is GPRS, so this flag stays enabled although the SMS switch has just been turned
        // off.
        grid().pathFlag(1, 2, 3)->setChecked(true);
        grid().AlarmCode[12]->setText("FF"); // hidden on TO DZW., kept all the same
        // Taken after the last edit and while still in the table view, since the comparison at the
        // end is also made in that view.
        const QStringList before = rowState(grid());

        // The button is shared by the pages and moves with the view, so the page must be selected
        // before each click for it to be clickable.
        selectNode(1);
        QTest::mouseClick(form_->named<QPushButton>(QStringLiteral("ViewBtn")), Qt::LeftButton);
        QVERIFY(form_->perRowView);
        QCOMPARE(form_->named<QTabWidget>(QStringLiteral("PageControl1"))->currentWidget(),
                 form_->named<QWidget>(QStringLiteral("TabSheet6")));
        QCOMPARE(form_->named<QPushButton>(QStringLiteral("ViewBtn"))->parentWidget(),
                 form_->named<QWidget>(QStringLiteral("TabSheet6")));
        form_->named<QTabWidget>(QStringLiteral("PageControl4"))
            ->setCurrentWidget(form_->named<QWidget>(QStringLiteral("Line3_TS")));
        // Only the chosen line's panels are on its page. Row 1 stays at its table position, whose
        // top is 33 + 30 * 0 = 33.
        QCOMPARE(grid().ParamsPanel[1]->parentWidget(),
                 form_->named<QWidget>(QStringLiteral("Lines18")));
        QCOMPARE(grid().ParamsPanel[1]->y(), 33);
        // Each pair is a panel and its expected top on the single-line page. The alarm and restore
        // texts share the top 186.
        const QList<QPair<QWidget*, int>> line3{{grid().ParamsPanel[3], 48},
                                                {grid().PathsPanel[3], 126},
                                                {grid().AlarmTextPanel[3], 186},
                                                {grid().RestoreTextPanel[3], 186}};
        for (const auto& [panel, top] : line3) {
            QCOMPARE(panel->parentWidget(), form_->named<QWidget>(QStringLiteral("Line3_TS")));
            QCOMPARE(panel->y(), top);
            QVERIFY(panel->isVisible());
        }
        // The headers are single widgets that travel with the panels, not copies for each page.
        QCOMPARE(form_->named<QFrame>(QStringLiteral("LineHeader_P"))->parentWidget(),
                 form_->named<QWidget>(QStringLiteral("Line3_TS")));
        QCOMPARE(form_->named<QFrame>(QStringLiteral("MsgHeader_P"))->parentWidget(),
                 form_->named<QWidget>(QStringLiteral("Line3_TS")));
        QVERIFY(grid().DelayTime[3]->isVisible());

        selectNode(2);
        QCOMPARE(form_->named<QTabWidget>(QStringLiteral("PageControl1"))->currentWidget(),
                 form_->named<QWidget>(QStringLiteral("TabSheet7")));
        QCOMPARE(grid().ParamsPanel[3]->parentWidget(),
                 form_->named<QWidget>(QStringLiteral("Lines18")));
        form_->named<QTabWidget>(QStringLiteral("Meldunki_PC"))
            ->setCurrentWidget(form_->named<QWidget>(QStringLiteral("TO_DZW_TS")));
        QCOMPARE(grid().ParamsPanel[12]->parentWidget(),
                 form_->named<QWidget>(QStringLiteral("TO_DZW_TS")));
        QCOMPARE(grid().ParamsPanel[12]->y(), 58);
        QCOMPARE(grid().PathsPanel[12]->y(), 156);
        QCOMPARE(form_->named<QFrame>(QStringLiteral("RBasesHeader_P"))->parentWidget(),
                 form_->named<QWidget>(QStringLiteral("TO_DZW_TS")));

        QTest::mouseClick(form_->named<QPushButton>(QStringLiteral("ViewBtn")),
                          Qt::LeftButton); // back to the table on the reports
        QVERIFY(!form_->perRowView);
        QCOMPARE(form_->named<QTabWidget>(QStringLiteral("PageControl1"))->currentWidget(),
                 form_->named<QWidget>(QStringLiteral("TabSheet3")));
        // In the table view a report's parameters and paths lie on separate pages, so both parents
        // are checked.
        QCOMPARE(grid().ParamsPanel[12]->parentWidget(),
                 form_->named<QWidget>(QStringLiteral("TabSheet13")));
        QCOMPARE(grid().ParamsPanel[12]->y(), 123);
        QCOMPARE(grid().PathsPanel[12]->parentWidget(),
                 form_->named<QWidget>(QStringLiteral("TabSheet15")));

        // Four clicks are an even number, so the view is the table again afterwards. Each click on
        // the lines turns the per-row view on, and each click on the reports turns it off.
        for (int i = 0; i < 4; ++i) { // any number of switches on both pages
            selectNode(1 + i % 2);
            QTest::mouseClick(form_->named<QPushButton>(QStringLiteral("ViewBtn")), Qt::LeftButton);
        }
        // One more pair of clicks, this time both on the lines, checks the return to the lines'
        // table rather than the reports' one.
        selectNode(1);
        QTest::mouseClick(form_->named<QPushButton>(QStringLiteral("ViewBtn")), Qt::LeftButton);
        QCOMPARE(form_->named<QTabWidget>(QStringLiteral("PageControl1"))->currentWidget(),
                 form_->named<QWidget>(QStringLiteral("TabSheet6")));
        QTest::mouseClick(form_->named<QPushButton>(QStringLiteral("ViewBtn")), Qt::LeftButton);
        QCOMPARE(form_->named<QTabWidget>(QStringLiteral("PageControl1"))->currentWidget(),
                 form_->named<QWidget>(QStringLiteral("TabSheet2")));
        // All the lines must be back on their three table pages, at a pitch of 30: row 1 at 33,
        // row 2 at 63, row 8 at 33 + 30 * 7 = 243.
        for (int r = RowGrid::FirstRow; r <= RowGrid::LastLine; ++r) {
            QCOMPARE(grid().ParamsPanel[r]->parentWidget(),
                     form_->named<QWidget>(QStringLiteral("Lines18")));
            QCOMPARE(grid().PathsPanel[r]->parentWidget(),
                     form_->named<QWidget>(QStringLiteral("Tracks")));
            QCOMPARE(grid().RestoreTextPanel[r]->parentWidget(),
                     form_->named<QWidget>(QStringLiteral("Alarms")));
            QCOMPARE(grid().ParamsPanel[r]->y(), 33 + 30 * (r - 1));
        }
        // Covers the reports as well, including the code typed into the hidden field of row 12 and
        // the flags disabled by the SMS switch.
        QCOMPARE(rowState(grid()), before);
    }

    // Checks that the chosen view survives closing the form and building another one on the same
    // settings file.
    void settingsFileKeepsTheView()
    {
        form_->show();
        selectNode(2);
        QTest::mouseClick(form_->named<QPushButton>(QStringLiteral("ViewBtn")), Qt::LeftButton);
        QCOMPARE(form_->named<QTabWidget>(QStringLiteral("PageControl1"))->currentWidget(),
                 form_->named<QWidget>(QStringLiteral("TabSheet7")));
        form_.reset(); // the settings file is written at exit
        form_ = std::make_unique<TForm1>(settingsPath());
        // Checked before any page is selected, so the value can only come from the new form's
        // construction.
        QVERIFY(form_->perRowView);
        form_->show();
        // The view was switched on the reports but is now checked on the lines: one setting serves
        // both pages.
        selectNode(1);
        QCOMPARE(form_->named<QTabWidget>(QStringLiteral("PageControl1"))->currentWidget(),
                 form_->named<QWidget>(QStringLiteral("TabSheet6")));
        QCOMPARE(grid().ParamsPanel[1]->parentWidget(),
                 form_->named<QWidget>(QStringLiteral("Line1_TS")));
    }
};

QB7_APP_TEST_MAIN(TestRowGrid)
#include "test_rowgrid.moc"

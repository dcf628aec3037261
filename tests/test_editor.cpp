// The editor's input rules: mask translation, the masked field's text and its leaving rules,
// and the validators.
#include <QtTest>

#include <QVBoxLayout>

#include "AppTestMain.h"
#include "ScriptedPrompts.h"
#include "app/FailureHandler.h"
#include "base/Guard.h"
#include "base/Messages.h"
#include "editor/EditErrors.h"
#include "editor/LeaveCheck.h"
#include "editor/MaskEdit.h"
#include "editor/Validators.h"
#include "model/DelphiMask.h"

namespace
{

// The 1 after the first semicolon makes the dots part of the text, so a value is 15 characters
// long: four groups of three positions and three dots. Every 9 is an optional digit, so an address
// with gaps counts as complete.
const QString AddressMask = QStringLiteral("!999.999.999.999;1;_");

// A field with its mask, shown in an active window next to a second field to move the focus to.
struct FieldWindow {
    // The fields move focus and check hasFocus(), which holds only in an active window. That is
    // why the constructor waits for activation before a test sends its first key.
    explicit FieldWindow(const QString& mask)
    {
        // Built on the window, the layout becomes the window's own and is deleted with it.
        auto* layout = new QVBoxLayout(&window);
        field = new MaskEdit(&window);
        field->setEditMask(mask);
        other = new QLineEdit(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    // The window owns both fields as its children, so the two pointers are valid only as long as
    // this struct lives and must not be deleted.
    QWidget window;
    MaskEdit* field;
    QLineEdit* other;
};

// Types any text, letters beyond Latin-1 included (keyClicks takes Latin-1 only).
void typeText(QWidget* widget, const QString& text)
{
    // Each UTF-16 unit goes out as one press and release that carries the character as its text.
    // The key code can stay unknown because a line edit inserts the event's text.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Keeps what reaches the failure handler while it lives; the program's handler is back after it.
struct RecordedFailures {
    // The list is static and outlives each recorder, so it is emptied here; otherwise failures
    // from an earlier test would be counted.
    RecordedFailures()
    {
        list().clear();
        setFailureHandler([](std::exception_ptr failure) { list().append(std::move(failure)); });
    }
    // This puts back handleFailure itself, not whatever handler was set before. Recorders
    // therefore must not be nested: the end of an inner one would also cut off the outer one.
    ~RecordedFailures() { setFailureHandler(handleFailure); }
    static QList<std::exception_ptr>& list()
    {
        static QList<std::exception_ptr> failures;
        return failures;
    }
};

// Deletes the last digit and presses Tab.
void leaveWithADigitDeleted(MaskEdit& field)
{
    // End puts the cursor behind the last position, so Backspace takes the last digit: 1234
    // becomes "123 ". Tab then starts the leaving rules.
    QTest::keyClick(&field, Qt::Key_End);
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClick(&field, Qt::Key_Tab);
}

// The filter rewrites its argument in place. Working on the by-value copy turns that into a return
// value, where a null QChar means the key is refused.
QChar filtered(void (*filter)(QChar&), QChar c)
{
    filter(c);
    return c;
}

} // namespace

// QtTest runs a slot named x once for each row that x_data fills in, and QTEST compares a result
// with the column of the given name in the current row.
class TestEditor : public QObject
{
    Q_OBJECT

private slots:
    // The digit codes swap meaning between the two notations: in a Delphi mask 0 is a required
    // digit and 9 an optional one, while in Qt 9 is required and 0 optional. The leading "!" is
    // dropped, the middle part becomes saveLiterals, and the last part is the blank character.
    void maskTranslation_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("qtMask");
        QTest::addColumn<bool>("saveLiterals");
        QTest::newRow("object number") << "!0000;0;_"
                                       << "9999;_" << false;
        QTest::newRow("installer code") << "00000;0;_"
                                        << "99999;_" << false;
        QTest::newRow("WY1 time") << "!999;0;_"
                                  << "000;_" << false;
        QTest::newRow("ping, blank space") << "999;0; "
                                           << "000; " << false;
        QTest::newRow("delay") << "!000;0; "
                               << "999; " << false;
        QTest::newRow("address") << AddressMask << "000.000.000.000;_" << true;
        // With nothing after the last semicolon the blank falls back to "_".
        QTest::newRow("code, blank omitted") << "AA;0;"
                                             << "NN;_" << false;
        QTest::newRow("phone") << "00000000000;0;_"
                               << "99999999999;_" << false;
        // Traced piece by piece: L, a required letter, becomes A; \D stays escaped, because a bare
        // D is a digit code in Qt; "-" passes through; c becomes x; the underscore turns into a
        // literal space; and 0 becomes 9.
        QTest::newRow("Qt letters as literals") << "L\\D-c_0;1;*"
                                                << "A\\D-x 9;*" << true;
    }

    void maskTranslation()
    {
        QFETCH(QString, mask);
        const DelphiMask parsed = parseDelphiMask(mask);
        QTEST(parsed.qtMask, "qtMask");
        QTEST(parsed.saveLiterals, "saveLiterals");
    }

    void fixedFormText_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("text");
        QTest::newRow("address keeps positions") << AddressMask << "192.168.  1. 10"
                                                 << "192.168.  1. 10";
        // A dot in the text set moves on to the next group, so short groups are filled from the
        // left and padded with spaces: "1" becomes "1  " and "5" becomes "5  ".
        QTest::newRow("address from dotted numbers") << AddressMask << "192.168.1.5"
                                                     << "192.168.1  .5  ";
        QTest::newRow("empty address") << AddressMask << ""
                                       << "   .   .   .   ";
        // A short text that was set comes back without padding, although the mask has four
        // positions. A digit deleted by key is different and leaves a space, as
        // incompleteFieldCannotBeLeft shows.
        QTest::newRow("short number") << "!0000;0;_"
                                      << "42"
                                      << "42";
        QTest::newRow("empty number") << "!0000;0;_"
                                      << ""
                                      << "";
        QTest::newRow("blank shown as space") << "999;0; "
                                              << "12"
                                              << "12";
        QTest::newRow("no mask") << ""
                                 << "free text "
                                 << "free text ";
    }

    void fixedFormText()
    {
        QFETCH(QString, mask);
        QFETCH(QString, set);
        MaskEdit edit;
        edit.setEditMask(mask);
        edit.setText(set);
        QTEST(edit.fixedText(), "text");
    }

    void max255_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        // The three masks cover optional and required digits, and both blank characters, because
        // the clamp has to work on the text whichever mask is in use.
        for (const QString& mask :
             {QStringLiteral("!999;0;_"), QStringLiteral("999;0; "), QStringLiteral("!000;0; ")}) {
            QTest::addRow("%s 300", qPrintable(mask)) << mask << "300"
                                                      << "255";
            QTest::addRow("%s 255", qPrintable(mask)) << mask << "255"
                                                      << "255";
            // A value within range is left as typed, so the leading zero survives; the clamp does
            // not reformat the number.
            QTest::addRow("%s 099", qPrintable(mask)) << mask << "099"
                                                      << "099";
        }
    }

    void max255()
    {
        QFETCH(QString, mask);
        QFETCH(QString, typed);
        MaskEdit edit;
        edit.setEditMask(mask);
        attachChangeHandler(edit, max_255_validate);
        QTest::keyClicks(&edit, typed);
        QTEST(edit.fixedText(), "text");
        edit.setText("12"); // a value read from cells: no clamp below 256
        QCOMPARE(edit.fixedText(), QString("12"));
    }

    void okrPingClampsToo()
    {
        MaskEdit edit;
        edit.setEditMask("999;0; ");
        attachChangeHandler(edit, okr_pingChange);
        // The text is set from code here, not typed, so this also shows that a change handler runs
        // on setText.
        edit.setText("300");
        QCOMPARE(edit.fixedText(), QString("255"));
    }

    // A null result means the key is swallowed. Lower-case a to f are raised to capitals, so a
    // code has one spelling only.
    void hexValidate_data()
    {
        QTest::addColumn<QChar>("key");
        QTest::addColumn<QChar>("result");
        QTest::newRow("a") << QChar('a') << QChar('A');
        QTest::newRow("f") << QChar('f') << QChar('F');
        QTest::newRow("F") << QChar('F') << QChar('F');
        QTest::newRow("7") << QChar('7') << QChar('7');
        QTest::newRow("g") << QChar('g') << QChar();
        QTest::newRow("x") << QChar('x') << QChar();
        QTest::newRow("G") << QChar('G') << QChar();
        QTest::newRow("-") << QChar('-') << QChar();
        QTest::newRow("space") << QChar(' ') << QChar();
    }

    void hexValidate()
    {
        QFETCH(QChar, key);
        QTEST(filtered(hex_validate, key), "result");
    }

    void hexFilterOnATypedCode()
    {
        MaskEdit code;
        code.setEditMask("AA;0;");
        attachKeyFilter(code, hex_validate);
        // The mask alone would accept g and x, since it allows any letter or digit. The filter
        // drops g, "-", the space and x, raises a to A and passes 7, which fills both positions.
        QTest::keyClicks(&code, "g-a x7");
        QCOMPARE(code.fixedText(), QString("A7"));
    }

    void msgValidate_data()
    {
        QTest::addColumn<QChar>("key");
        QTest::addColumn<QChar>("result");
        QTest::newRow("double quote") << QChar('"') << QChar();
        QTest::newRow("apostrophe") << QChar('\'') << QChar();
        QTest::newRow("[") << QChar('[') << QChar();
        QTest::newRow("]") << QChar(']') << QChar();
        QTest::newRow("ą") << QChar(u'ą') << QChar(u'ą');
        QTest::newRow("ę") << QChar(u'ę') << QChar(u'ę');
        QTest::newRow(".") << QChar('.') << QChar('.');
    }

    void msgValidate()
    {
        QFETCH(QChar, key);
        QFETCH(QChar, result);
        QCOMPARE(filtered(msg_validate, key), result);
        // The character test and the key filter must agree: isMessageChar is true exactly for the
        // keys the filter lets through.
        QCOMPARE(isMessageChar(key), !result.isNull());
    }

    void msgFilterOnATypedText()
    {
        QLineEdit text;
        attachKeyFilter(text, msg_validate);
        // ą lies outside Latin-1, so typeText is needed. Of the nine characters sent, the two
        // quotes and the two brackets are dropped.
        typeText(&text, QString::fromUtf8("a\"b'[c]ą."));
        QCOMPARE(text.text(), QString::fromUtf8("abcą."));
    }

    void localIpExit_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after"); // Qt's own text: the groups without their blanks
        QTest::newRow("empty") << "   .   .   .   "
                               << "0.0.0.0";
        QTest::newRow("leading zeros") << "010.000.000.001"
                                       << "10.0.0.1";
        // The exit handler only tidies the groups: 300 stays 300. Refusing a group above 255 is
        // the job of the leave rule ipGroupsInRange.
        QTest::newRow("over 255 stays") << "300.  1.  1.  1"
                                        << "300.1.1.1";
        QTest::newRow("blanks around") << "192.168.001.005"
                                       << "192.168.1.5";
    }

    void localIpExit()
    {
        QFETCH(QString, before);
        MaskEdit edit;
        edit.setEditMask(AddressMask);
        edit.setText(before);
        // The handler is called directly, so no window or focus is needed; ipExitRunsOnLeaving
        // covers its connection to the field.
        local_ipExit(edit);
        QTEST(edit.QLineEdit::text(), "after");
    }

    void ipExitRunsOnLeaving()
    {
        FieldWindow w(AddressMask);
        attachExitHandler(*w.field, local_ipExit);
        w.field->setFocus();
        // The address is empty but its digits are optional, so Tab is allowed to leave, and the
        // exit handler then turns the blank groups into zeros.
        QTest::keyClick(w.field, Qt::Key_Tab);
        QCOMPARE(w.field->QLineEdit::text(), QString("0.0.0.0"));
    }

    void sziChangeKeepsTheCodeMasked()
    {
        MaskEdit szi;
        szi.setEditMask("00000;0;_");
        attachChangeHandler(szi, sziChange);
        szi.setText("12345");
        // Password echo affects only what is displayed; fixedText must still return the real
        // digits.
        QCOMPARE(szi.echoMode(), QLineEdit::Password);
        QCOMPARE(szi.fixedText(), QString("12345"));
    }

    // Typing, leaving incomplete, the message, Esc, leaving again.
    void incompleteFieldCannotBeLeft()
    {
        ScopedScriptedPrompts prompts;
        FieldWindow w("!0000;0;_");
        w.field->setText("1234");
        w.field->setFocus();
        QTest::keyClick(w.field, Qt::Key_End);
        QTest::keyClick(w.field, Qt::Key_Backspace);
        QCOMPARE(w.field->fixedText(), QString("123 ")); // the empty position stays in its place
        QTest::keyClick(w.field, Qt::Key_Tab);
        QVERIFY(w.field->hasFocus());
        // The message may arrive only after the key event has returned, so the count is polled
        // rather than checked at once.
        QTRY_COMPARE(prompts->messages.size(), 1);
        QCOMPARE(prompts->messages[0],
                 (QPair<QString, QString>{"Błąd", "Wpisz wszystkie cyfry lub wciśnij Esc"}));

        QTest::keyClick(w.field, Qt::Key_Tab); // still incomplete: still kept
        QVERIFY(w.field->hasFocus());
        QTRY_COMPARE(prompts->messages.size(), 2);

        // Esc brings back the text from before the edit, which is complete again, so the next Tab
        // may leave.
        QTest::keyClick(w.field, Qt::Key_Escape);
        QCOMPARE(w.field->fixedText(), QString("1234"));
        QTest::keyClick(w.field, Qt::Key_Tab);
        QVERIFY(w.other->hasFocus());
        // The wait gives a late message time to appear; without it, an unchanged count of 2 would
        // prove little.
        QTest::qWait(10);
        QCOMPARE(prompts->messages.size(), 2);
    }

    // The refusal is handed to the failure handler from our own code, never thrown through Qt.
    void incompleteInputGoesToTheFailureHandler()
    {
        ScopedScriptedPrompts prompts;
        RecordedFailures failures;
        FieldWindow w("!0000;0;_");
        w.field->setText("1234");
        w.field->setFocus();
        leaveWithADigitDeleted(*w.field);
        QTRY_COMPARE(RecordedFailures::list().size(), 1);
        try {
            std::rethrow_exception(RecordedFailures::list()[0]);
        } catch (const std::exception& e) {
            // Through a reference typeid gives the dynamic type, so the exception must be exactly
            // EDBEditError and not a class derived from it.
            QCOMPARE(typeid(e), typeid(EDBEditError));
            QCOMPARE(QString::fromUtf8(e.what()), texts::IncompleteInput);
        }
    }

    // The check a page change makes first, with the focus still in the field (a tool button
    // takes no focus).
    void leaveCheckWithoutAFocusChange()
    {
        ScopedScriptedPrompts prompts;
        FieldWindow w("!0000;0;_");
        // No widget at all, or a plain QLineEdit without these rules, never holds the user back.
        QVERIFY(mayLeaveField(nullptr));
        QVERIFY(mayLeaveField(w.other));
        w.field->setText("1234");
        w.field->setFocus();
        QVERIFY(mayLeaveFocusedField()); // unchanged
        QTest::keyClick(w.field, Qt::Key_Backspace);
        QVERIFY(!mayLeaveFocusedField());
        QVERIFY(w.field->hasFocus());
        QTRY_COMPARE(prompts->messages.size(), 1);
        QCOMPARE(prompts->messages[0].second, texts::IncompleteInput);
        QTest::keyClick(w.field, Qt::Key_Escape);
        QVERIFY(mayLeaveFocusedField());
    }

    // The same check refuses an address group above 255, in its own words; 255 passes.
    void addressLeaveRuleWithoutAFocusChange()
    {
        ScopedScriptedPrompts prompts;
        FieldWindow w(AddressMask);
        w.field->setLeaveRule(ipGroupsInRange);
        w.field->setText("100.100.100.100");
        w.field->setFocus();
        QTest::keyClick(w.field, Qt::Key_Home);
        // Typing from Home overwrites the first group, giving 256.100.100.100. Every position is
        // filled, so only the range rule can be the reason for the refusal.
        QTest::keyClicks(w.field, "256");
        QVERIFY(!mayLeaveFocusedField());
        QVERIFY(w.field->hasFocus());
        QTRY_COMPARE(prompts->messages.size(), 1);
        QCOMPARE(prompts->messages[0],
                 (QPair<QString, QString>{"Błąd", "Liczby adresu IP muszą być z zakresu 0–255"}));
        QTest::keyClick(w.field, Qt::Key_Home);
        QTest::keyClicks(w.field, "255");
        QVERIFY(mayLeaveFocusedField());
        QCOMPARE(w.field->fixedText(), QString("255.100.100.100"));
    }

    void unchangedOrOptionalFieldsLeaveFreely_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<bool>("edit");
        // Required positions hold the user only after an edit: this field is empty, yet Tab leaves
        // it because nothing was typed.
        QTest::newRow("required, untouched") << "!0000;0;_" << false;
        QTest::newRow("optional digits, edited") << "!999;0;_" << true;
        QTest::newRow("address, edited") << AddressMask << true;
    }

    void unchangedOrOptionalFieldsLeaveFreely()
    {
        QFETCH(QString, mask);
        QFETCH(bool, edit);
        ScopedScriptedPrompts prompts;
        FieldWindow w(mask);
        w.field->setFocus();
        // One digit leaves the other positions blank, which is acceptable here because both edited
        // rows use masks with optional digits only.
        if (edit) QTest::keyClicks(w.field, "1");
        QTest::keyClick(w.field, Qt::Key_Tab);
        QVERIFY(w.other->hasFocus());
        QTest::qWait(10);
        QVERIFY(prompts->messages.isEmpty());
    }
};

QB7_APP_TEST_MAIN(TestEditor)
#include "test_editor.moc"

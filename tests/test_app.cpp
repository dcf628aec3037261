// The application shell: settings file, failure handler, port choice, the main window's start
// and exit.
#include <QtTest>

#include <QActionGroup>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include "AppTestMain.h"
#include "DialogAnswers.h"
#include "FileHelpers.h"
#include "ScriptedPrompts.h"
#include "TestTerminal.h"
#include "app/FailureHandler.h"
#include "app/Help.h"
#include "app/Hints.h"
#include "app/TConnectForm.h"
#include "app/TForm1.h"
#include "base/FieldText.h"
#include "base/Guard.h"
#include "base/Messages.h"
#include "editor/EditErrors.h"
#include "editor/MaskEdit.h"
#include "editor/RadioGroup.h"
#include "link/ConnectFrame.h"
#include "link/EComPort.h"
#include "link/PortChoice.h"
#include "link/TComPort.h"
#include "link/TerminalLink.h"
#include "sim/SampleConfig.h"
#include "sim/TerminalSimulator.h"
#include "terminal/SettingsFile.h"
#include <QCheckBox>

// Checks the settings bytes on their own first, through parseSettings and formatSettings, and then
// through windows that read the file when built and write it when destroyed. That is why many
// tests put the window in an inner scope and look at the file or at the simulated terminal after
// it. Where a port is needed, the window is pointed at the simulator's path after construction,
// since the constructor takes the port from the settings. Dialogs and message boxes are answered
// by scripted prompts, so an answer has to be queued before the click that opens its dialog.
Q_DECLARE_METATYPE(std::exception_ptr)

using Messages = QList<QPair<QString, QString>>;

namespace
{

// Adds nothing to EComPort but a type of its own, so a test can tell whether the failure handler
// goes by the exact type or also takes derived ones.
class DerivedPortError : public EComPort
{
public:
    using EComPort::EComPort;
};

// Returns a list and not a single name, so that no check mark, or two at once, fails the
// comparison as well. The part of the menu text after a tab is cut off, which leaves the bare port
// name such as COM3.
QStringList checkedPorts(const TForm1& form)
{
    QStringList checked;
    for (int port = ports::First; port <= ports::Last; ++port)
        if (form.portMenuItem(port)->isChecked())
            checked << form.portMenuItem(port)->text().section(u'\t', 0, 0);
    return checked;
}

// Turns the array into a QStringList so that it compares directly with the list columns of the
// data tables.
QStringList remoteTexts(const std::array<QString, 3>& texts)
{
    return {texts[0], texts[1], texts[2]};
}

} // namespace

// The temporary directory lives as long as the test object, so one settings path serves the whole
// run and has to be cleared between tests.
class TestApp : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    QString settingsPath() const { return dir_.filePath(QString::fromLatin1(SettingsFileName)); }

private slots:
    // Qt Test runs this before each test function and each data row. Windows leave a settings file
    // behind when they are destroyed, and without the removal that file would drive the next
    // test's window.
    void init() { QFile::remove(settingsPath()); }

    void settingsRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("modem");
        QTest::addColumn<bool>("perRow");
        QTest::addColumn<QStringList>("remote");
        QTest::addColumn<QString>("code");
        const QStringList none{"", "", ""};
        // With no content the port number is 0, which stands for no usable port name, and the
        // installer code falls back to 24680.
        QTest::newRow("empty") << QByteArray() << 0 << 0 << false << none << "24680";
        // Reading may stop after any line: here the port and modem are taken, S giving index 1,
        // and the rest keep their defaults.
        QTest::newRow("partial") << QByteArray("COM3\nS") << 3 << 1 << false << none << "24680";
        QTest::newRow("full, CR LF")
            << QByteArray("COM2\r\nE\r\n1\r\n1234\r\n48600111222\r\n10.0.0.1") << 2 << 0 << true
            << QStringList{"1234", "48600111222", "10.0.0.1"} << "24680";
        QTest::newRow("COM5") << QByteArray("COM5\nE\n0\n\n\n") << 5 << 0 << false << none
                              << "24680";
        // A well-formed name with a number outside the known ports ends as 0, the same as the
        // unreadable COMX below.
        QTest::newRow("COM9") << QByteArray("COM9\nE\n0\n\n\n") << 0 << 0 << false << none
                              << "24680";
        QTest::newRow("COMX") << QByteArray("COMX\nE\n0\n\n\n") << 0 << 0 << false << none
                              << "24680";
        QTest::newRow("modem s") << QByteArray("COM1\ns\n0\n") << 1 << 1 << false << none
                                 << "24680";
        // A second line that is there but empty gives index 1, while the empty file above, with no
        // second line at all, gives 0.
        QTest::newRow("modem empty line")
            << QByteArray("COM1\n\n0\n") << 1 << 1 << false << none << "24680";
        // The view flag does not need a 1: a character such as x also switches the per-row view
        // on, while 0 leaves it off.
        QTest::newRow("view x") << QByteArray("COM1\nE\nx\n") << 1 << 0 << true << none << "24680";
        // A remote text takes at most 15 characters and the reader does not skip to the line end.
        // The 20 characters therefore split into 15 and PQRST, the phone number moves to the third
        // place, and the address left over is not accepted as an installer code, so 24680 stays.
        QTest::newRow("20-character fourth line")
            << QByteArray("COM1\nE\n0\nABCDEFGHIJKLMNOPQRST\n600100200\n10.0.0.1") << 1 << 0
            << false << QStringList{"ABCDEFGHIJKLMNO", "PQRST", "600100200"} << "24680";
        // The limit's edge: after exactly 15 characters the line end is still consumed with its
        // line. Otherwise an empty text would appear in second place and push the phone number and
        // the address one place on.
        QTest::newRow("15 characters keep their line end")
            << QByteArray("COM1\nE\n0\nABCDEFGHIJKLMNO\n600100200\n192.168.  1. 10") << 1 << 0
            << false << QStringList{"ABCDEFGHIJKLMNO", "600100200", "192.168.  1. 10"} << "24680";
        // The code is the seventh line, after three empty remote texts.
        QTest::newRow("installer code line")
            << QByteArray("COM1\nE\n0\n\n\n\n13579") << 1 << 0 << false << none << "13579";
        // A letter among the digits rejects the whole code, and the default is used instead of the
        // digits that could be read.
        QTest::newRow("bad installer code")
            << QByteArray("COM1\nE\n0\n\n\n\n12a45") << 1 << 0 << false << none << "24680";
    }

    void settingsRead()
    {
        QFETCH(QByteArray, content);
        const Settings s = parseSettings(content);
        QTEST(ports::number(s.portName), "port");
        QTEST(s.modemIndex, "modem");
        QTEST(s.perRowView, "perRow");
        QTEST(remoteTexts(s.remoteTexts), "remote");
        QTEST(s.installerCode, "code");
    }

    void settingsWritten_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("modem");
        QTest::addColumn<bool>("perRow");
        QTest::addColumn<QStringList>("remote");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("bytes");
        // The third remote text ends the file without a line end, so three empty texts show as
        // only two line feeds after the 0. The default installer code is not written.
        QTest::newRow("defaults") << "COM1" << 0 << false << QStringList{"", "", ""} << "24680"
                                  << QByteArray("COM1\nE\n0\n\n\n");
        QTest::newRow("all set") << "COM3" << 1 << true
                                 << QStringList{"1234", "600100200", "10.0.0.1"} << "24680"
                                 << QByteArray("COM3\nS\n1\n1234\n600100200\n10.0.0.1");
        // A code other than the default adds a seventh line, and only then is the third remote
        // text followed by a line feed.
        QTest::newRow("own installer code") << "COM1" << 0 << false << QStringList{"", "", "ip"}
                                            << "13579" << QByteArray("COM1\nE\n0\n\n\nip\n13579");
    }

    void settingsWritten()
    {
        QFETCH(QStringList, remote);
        Settings s;
        QFETCH(QString, port);
        s.portName = port;
        QFETCH(int, modem);
        s.modemIndex = modem;
        QFETCH(bool, perRow);
        s.perRowView = perRow;
        s.remoteTexts = {remote[0], remote[1], remote[2]};
        QFETCH(QString, code);
        s.installerCode = code;
        const QByteArray bytes = formatSettings(s);
        QTEST(bytes, "bytes");
        // Reading the bytes back shows that leaving out the default code loses nothing: the reader
        // supplies 24680 for the missing line.
        const Settings back = parseSettings(bytes);
        QCOMPARE(remoteTexts(back.remoteTexts), remote);
        QCOMPARE(back.installerCode, code);
    }

    void withoutSettingsFile()
    {
        {
            TForm1 form(settingsPath());
            QCOMPARE(form.windowTitle(), QString("Programator Kelvaro  "));
            QCOMPARE(checkedPorts(form), QStringList{"COM1"});
            QCOMPARE(form.session.ComPort1.port(), QString("COM1"));
            QCOMPARE(form.named<RadioGroup>(QStringLiteral("ModemType_RG"))->itemIndex(), 0);
            QVERIFY(!form.perRowView);
            QVERIFY(form.session.askAccessCode);
            QVERIFY(!form.session.terminalLoginOpen);
            QCOMPARE(remoteTexts(form.RemoteConnectTexts), (QStringList{"", "", ""}));
            QCOMPARE(form.named<MaskEdit>(QStringLiteral("szi"))->fixedText(), QString("24680"));
        }
        // Read only after the inner scope, because the window writes its settings as it is
        // destroyed. With nothing changed, it writes the defaults.
        QCOMPARE(fileBytes(settingsPath()), QByteArray("COM1\nE\n0\n\n\n"));
    }

    void settingsFileDrivesTheWindow()
    {
        // The content is already in the form the writer produces, with LF line ends and no final
        // one, so an untouched window must give back the same bytes.
        const QByteArray content("COM5\nS\n1\n1234\n600100200\n10.0.0.1\n13579");
        writeFile(settingsPath(), content);
        {
            TForm1 form(settingsPath());
            QCOMPARE(form.windowTitle(), ports::caption("COM5"));
            QCOMPARE(checkedPorts(form), QStringList{"COM5"});
            QCOMPARE(form.named<RadioGroup>(QStringLiteral("ModemType_RG"))->itemIndex(), 1);
            QVERIFY(form.perRowView);
            QCOMPARE(remoteTexts(form.RemoteConnectTexts),
                     (QStringList{"1234", "600100200", "10.0.0.1"}));
            QCOMPARE(form.defaultInstallerCode(), QString("13579"));
        }
        QCOMPARE(fileBytes(settingsPath()), content);
    }

    void portChoice()
    {
        TForm1 form(settingsPath());
        // Set by hand, with no link opened, so that the port choice has a login to end.
        form.session.terminalLoginOpen = true;
        form.portMenuItem(3)->trigger();
        QCOMPARE(form.windowTitle(), QString("Programator QB7         ( COM3 )"));
        QCOMPARE(checkedPorts(form), QStringList{"COM3"});
        QCOMPARE(form.session.ComPort1.port(), QString("COM3"));
        QVERIFY(!form.session.terminalLoginOpen);
        // The status bar names the device behind the port. Devices count from zero, so COM3 is
        // ttyS2.
        QVERIFY(form.named<QStatusBar>(QStringLiteral("StatusBar1"))
                    ->currentMessage()
                    .contains("/dev/ttyS2"));
        // The port already chosen still ends the login.
        form.session.terminalLoginOpen = true;
        form.COMn1Click(3);
        QVERIFY(!form.session.terminalLoginOpen);
        QCOMPARE(checkedPorts(form), QStringList{"COM3"});
    }

    void formShowSetsModelLabelAndHelpContexts()
    {
        TForm1 form(settingsPath());
        // Before the window is shown the label still has its design-time text; showing it puts the
        // terminal model there.
        QCOMPARE(form.named<QLabel>(QStringLiteral("TermTypeL"))->text(),
                 QString("Wersja terminala"));
        form.show();
        QCOMPARE(form.named<QLabel>(QStringLiteral("TermTypeL"))->text(), QString("Kelvaro QB7"));
        QCOMPARE(help::contextOf(form.named<MaskEdit>(QStringLiteral("nob"))), 1200);
        QCOMPARE(help::contextOf(form.named<QWidget>(QStringLiteral("TabSheet5"))), 1500);
        QCOMPARE(help::contextOf(form.named<QWidget>(QStringLiteral("TabSheet8"))),
                 help::Service); // its own chapter
        QCOMPARE(help::contextOf(form.named<QTreeWidget>(QStringLiteral("TreeView1"))), 1000);
        QCOMPARE(form.width(), 800);
    }

    void closeFrameOnlyWithOpenLogin_data()
    {
        QTest::addColumn<bool>("loginOpen");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("login open") << true << QByteArray("0\r");
        QTest::newRow("no login") << false << QByteArray();
    }

    void closeFrameOnlyWithOpenLogin()
    {
        QFETCH(bool, loginOpen);
        // Created outside the window's scope, because its received bytes are examined after the
        // window is gone.
        const auto terminal = makeTerminal();
        {
            TForm1 form(settingsPath());
            // Must follow construction, which has already set the port from the settings, and
            // precede openLink, which opens whatever port is set.
            form.session.ComPort1.setPort(terminal->slavePath());
            form.session.openLink();
            // No login is exchanged here, only the flag is set, so a frame that arrives can come
            // only from the closing of the window.
            form.session.terminalLoginOpen = loginOpen;
        }
        QFETCH(QByteArray, sent);
        if (sent.isEmpty()) {
            // Nothing is awaited, so make sure nothing is on its way: a frame sent now arrives
            // after anything the window might have sent.
            TComPort probe;
            probe.setPort(terminal->slavePath());
            TerminalLink link;
            link.open(probe);
            link.exchange(frames::Frame::EndOfLogin);
            // The expected bytes are now those of the probe alone. Had the window sent its own
            // frame first, the terminal would hold two, 0 CR 0 CR, in place of one.
            sent = "0\r";
        }
        QTRY_COMPARE_WITH_TIMEOUT(terminal->received(), sent, TerminalWaitMs);
        QVERIFY(QFile::exists(settingsPath()));
    }

    // The remote button's faces, the flags through a connect and a port choice, the state in the
    // status bar, and the texts of a refused attempt written to the settings file.
    void remoteButtonThroughTheWindow()
    {
        const auto terminal = makeTerminal();
        terminal->setRemote(sampleRemote({10, 0, 0, 7}));
        ScopedScriptedPrompts prompts;
        {
            TForm1 form(settingsPath());
            // The dialog works on the window's own remote texts and link, so the numbers entered
            // in it are the ones the window writes to the settings file at the end.
            TConnectForm connectForm(form.RemoteConnectTexts, form.session.link);
            form.ConnectForm = &connectForm;
            form.session.ComPort1.setPort(terminal->slavePath());
            skipPauses(form.session.link);
            patientTimeouts(form.session.ComPort1);
            QCOMPARE(form.named<QToolButton>(QStringLiteral("ToolButton11"))->text(),
                     texts::ConnectButton);

            // Queued before the click, since the dialog opens and is answered inside the click
            // handler.
            prompts->answers << connectTo("5678", "600700800", " 10.  0.  0.  7");
            form.ToolButton11Click();
            QCOMPARE(form.named<QToolButton>(QStringLiteral("ToolButton11"))->text(),
                     texts::DisconnectButton);
            QCOMPARE(form.named<QToolButton>(QStringLiteral("ToolButton11"))->toolTip(),
                     texts::DisconnectHint);
            QVERIFY(form.session.terminalLoginOpen);
            // A remote connection counts as an open login for which no access code is asked;
            // disconnecting below reverses both flags.
            QVERIFY(!form.session.askAccessCode);
            const auto* state = form.named<QLabel>(QStringLiteral("RemoteStateL"));
            QCOMPARE(state->text(), QString("Połączono ze zdalnym terminalem, obiekt 5678"));

            // A port choice ends the login but not the remote connection or its face.
            form.COMn1Click(3);
            QVERIFY(!form.session.terminalLoginOpen);
            QCOMPARE(form.named<QToolButton>(QStringLiteral("ToolButton11"))->text(),
                     texts::DisconnectButton);
            QCOMPARE(state->text(), QString("Połączono ze zdalnym terminalem, obiekt 5678"));
            // The port choice above replaced the simulator's path with that of COM3, so it has to
            // be restored before the disconnect can reach the terminal.
            form.session.ComPort1.setPort(terminal->slavePath());

            form.ToolButton11Click(); // reopens the port, then "A", CR answered 13
            QCOMPARE(form.named<QToolButton>(QStringLiteral("ToolButton11"))->text(),
                     texts::ConnectButton);
            QVERIFY(!form.session.terminalLoginOpen);
            QVERIFY(form.session.askAccessCode);
            QCOMPARE(state->text(), QString());

            prompts->answers << connectTo("4321", "500100200", "  1.  2.  3.  4");
            form.ToolButton11Click(); // refused: no remote terminal answers to these
            QCOMPARE(form.named<QToolButton>(QStringLiteral("ToolButton11"))->text(),
                     texts::ConnectButton);
            // A refused connection is reported in the status bar only, without a message box.
            QVERIFY(prompts->messages.isEmpty());
            QCOMPARE(state->text(), QString("Terminal nie połączył się z obiektem 4321"));

            prompts->answers << [](QDialog&) { return int(QDialog::Rejected); }; // abandoned
            form.ToolButton11Click();
            // Abandoning the dialog clears the state left by the refused attempt, so the status
            // bar no longer names object 4321.
            QCOMPARE(state->text(), QString());
        }
        // The last attempt was abandoned, yet the texts of the refused one before it are kept. The
        // address keeps its padding spaces, and nothing follows it because the installer code is
        // the default.
        QVERIFY(fileBytes(settingsPath()).endsWith("4321\n500100200\n  1.  2.  3.  4"));
    }

    // "Połącz" takes no field that leaving it would refuse, typed or remembered (an older
    // program's settings file may hold an IP group above 255): the failure handler's message, the
    // focus in the field, the dialog open, nothing sent. Put right, the same dialog connects.
    void connectRefusesWhatLeavingWould_data()
    {
        QTest::addColumn<QStringList>("remembered"); // lines 4 to 6 of the settings file
        QTest::addColumn<QString>("offending");
        QTest::addColumn<QString>("message");
        const QString incomplete = texts::IncompleteInput;
        QTest::newRow("IP group above 255")
            << QStringList{"5678", "600700800", "300.1.1.1"} << "ip" << texts::IpGroupOutOfRange;
        // Two digits where the number takes four. The other two fields are complete, so the focus
        // can go only to this one.
        QTest::newRow("object number short")
            << QStringList{"56", "600700800", " 10.  0.  0.  7"} << "nob" << incomplete;
        QTest::newRow("phone short")
            << QStringList{"5678", "6007", " 10.  0.  0.  7"} << "tel" << incomplete;
        // With all three fields incomplete, the refusal stops at the object number and gives one
        // message, not three.
        QTest::newRow("nothing remembered") << QStringList{"", "", ""} << "nob" << incomplete;
    }

    void connectRefusesWhatLeavingWould()
    {
        QFETCH(QStringList, remembered);
        QFETCH(QString, offending);
        QFETCH(QString, message);
        writeFile(settingsPath(), "COM1\nE\n0\n" + remembered.join(u'\n').toLatin1());
        const auto terminal = makeTerminal();
        terminal->setRemote(sampleRemote({10, 0, 0, 7}));
        ScopedScriptedPrompts prompts;
        TForm1 form(settingsPath());
        TConnectForm connectForm(form.RemoteConnectTexts, form.session.link);
        form.ConnectForm = &connectForm;
        form.session.ComPort1.setPort(terminal->slavePath());
        skipPauses(form.session.link);
        patientTimeouts(form.session.ComPort1);

        // The values are only collected inside the dialog's answer and compared afterwards:
        // QCOMPARE leaves the enclosing function with a plain return, which a lambda that returns
        // an int cannot contain.
        QString focusedAfterRefusal;
        // Starts at -1, which differs from the 0 of a dialog still open, so an answer that never
        // ran would be noticed.
        int resultAfterRefusal = -1;
        QByteArray sentAfterRefusal;
        Messages messagesAfterRefusal;
        prompts->answers << [&](QDialog& dialog) {
            auto& connect = static_cast<TConnectForm&>(dialog);
            connect.show();
            // The focus starts on the button, as after a real click, so finding it in a field
            // later shows that the refusal moved it there.
            connect.findChild<QPushButton*>(QStringLiteral("ConnectBtn"))->setFocus();
            connect.ConnectBtnClick();         // nothing typed
            QCoreApplication::processEvents(); // the refusal is reported once the focus settled
            focusedAfterRefusal = connect.focusWidget()->objectName();
            resultAfterRefusal = connect.result();
            sentAfterRefusal = terminal->received();
            messagesAfterRefusal = prompts->messages;
            // Emptied so that the check after the dialog sees only what the second, corrected
            // attempt reported, which must be nothing.
            prompts->messages.clear();
            connect.nob()->setText(QStringLiteral("5678"));
            connect.tel()->setText(QStringLiteral("600700800"));
            connect.ip()->setText(QStringLiteral(" 10.  0.  0.  7"));
            connect.ConnectBtnClick();
            return connect.result();
        };
        form.ToolButton11Click();
        QCOMPARE(messagesAfterRefusal, (Messages{{texts::ErrorTitle, message}}));
        QCOMPARE(focusedAfterRefusal, offending);
        QCOMPARE(resultAfterRefusal, 0); // still open
        QCOMPARE(sentAfterRefusal, QByteArray());
        QCOMPARE(prompts->messages, Messages{});
        // Compares everything received since the start, so it also proves that the refused attempt
        // added no bytes before the connect frame.
        QCOMPARE(terminal->received(),
                 buildConnectFrame("5678", "600700800", " 10.  0.  0.  7") + QByteArray("\r"));
        QVERIFY(form.session.remoteConnected);
    }

    // The dialog is kept and shown again: each showing starts in the object number with its text
    // selected, wherever the focus was when it closed.
    void connectDialogStartsInTheObjectNumber()
    {
        std::array<QString, 3> remembered{"5678", "600700800", " 10.  0.  0.  7"};
        TerminalLink link;
        TConnectForm dialog(remembered, link);
        // The second round is the one that matters: the first leaves the focus on the button, and
        // showing the dialog again must bring it back to the object number.
        for (int showing = 0; showing < 2; ++showing) {
            dialog.show();
            QCOMPARE(dialog.focusWidget(), dialog.nob());
            QCOMPARE(dialog.nob()->selectedText(), QString("5678"));
            auto* button = dialog.findChild<QPushButton*>(QStringLiteral("ConnectBtn"));
            button->setFocus();
            QCOMPARE(dialog.focusWidget(), button);
            dialog.hide();
        }
    }

    void failureHandler_data()
    {
        // An exception_ptr can carry any thrown type, even one that is no std::exception, through
        // a single column. Qt Test needs it declared as a metatype for that.
        QTest::addColumn<std::exception_ptr>("failure");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // The exception's own text, x, must not appear: this type has a fixed message under the
        // error title.
        QTest::newRow("EDBEditError") << std::make_exception_ptr(EDBEditError("x")) << "Błąd"
                                      << "Wpisz wszystkie cyfry lub wciśnij Esc";
        QTest::newRow("ERangeError") << std::make_exception_ptr(ERangeError("x")) << "Błąd"
                                     << "Błąd zakresu";
        QTest::newRow("EComPort") << std::make_exception_ptr(EComPort("x")) << "Błąd"
                                  << "Błąd połączenia RS";
        // The fixed message belongs to EComPort itself. A derived type is treated like any other
        // std::exception, with its own text and an empty title.
        QTest::newRow("derived from EComPort")
            << std::make_exception_ptr(DerivedPortError("port gone")) << ""
            << "port gone";
        QTest::newRow("conversion") << std::make_exception_ptr(EConvertError("not a number")) << ""
                                    << "not a number";
        // A thrown int has no text to show, so a general message takes its place.
        QTest::newRow("not a std::exception")
            << std::make_exception_ptr(42) << "" << texts::UnknownFailure;
    }

    void failureHandler()
    {
        QFETCH(std::exception_ptr, failure);
        ScopedScriptedPrompts prompts;
        reportFailure(failure); // the application object installed the program's handler
        // A failed comparison ends the test function, so the element access below is never reached
        // with an empty list.
        QCOMPARE(prompts->messages.size(), 1);
        QTEST(prompts->messages[0].first, "title");
        QTEST(prompts->messages[0].second, "text");
    }

    void escapingExceptionReachesTheHandlerAndTheLoopGoesOn()
    {
        ScopedScriptedPrompts prompts;
        // Both timers fire from the event loop that QTRY_COMPARE runs, so the exceptions escape
        // from event delivery and not from the test's own code. The second message can arrive only
        // if the loop survived the first exception.
        QTimer::singleShot(0, [] { throw ERangeError("x"); });
        QTimer::singleShot(0, [] { throw std::runtime_error("later"); });
        QTRY_COMPARE(prompts->messages.size(), 2);
        QCOMPARE(prompts->messages[0].second, QString("Błąd zakresu"));
        QCOMPARE(prompts->messages[1], (QPair<QString, QString>{"", "later"}));
    }

    void portMenuItemNames()
    {
        TForm1 form(settingsPath());
        // The closing 1 is appended after arg, because QString would read %11 as place marker
        // eleven. Port 3 thus gives COM31.
        for (int port = ports::First; port <= ports::Last; ++port)
            QCOMPARE(form.portMenuItem(port)->objectName(),
                     QStringLiteral("COM%1").arg(port) + "1");
        QCOMPARE(form.portMenuItem(1)->objectName(), QString("COM11"));
    }

    // The box says only "Błąd połączenia RS"; the status bar then says why the port failed.
    void portFailureReasonInTheStatusBar()
    {
        ScopedScriptedPrompts prompts;
        TForm1 form(settingsPath());
        // Setting a name that does not exist is accepted here; the failure comes when the link
        // opens the port.
        form.session.ComPort1.setPort(QStringLiteral("/dev/qb7-no-such-port"));
        // runGuarded reports the exception to the failure handler itself and returns false, so
        // nothing is thrown into the test.
        QVERIFY(!runGuarded([&] { form.session.openLink(); }));
        QCOMPARE(prompts->messages,
                 (QList<QPair<QString, QString>>{{"Błąd", "Błąd połączenia RS"}}));
        QVERIFY(form.named<QStatusBar>(QStringLiteral("StatusBar1"))
                    ->currentMessage()
                    .contains("/dev/qb7-no-such-port"));
        QVERIFY(form.named<QStatusBar>(QStringLiteral("StatusBar1"))
                    ->currentMessage()
                    .contains("brak urządzenia"));
    }

    // A handler connected through the guard ends at its exception, which reaches the failure
    // handler at our own boundary, never crossing Qt's frames to the last resort.
    void guardedHandlerReportsItsFailure()
    {
        ScopedScriptedPrompts prompts;
        QCheckBox box;
        bool after = false;
        // The throw comes before the assignment, so the flag tells whether the handler's remaining
        // code ran.
        connectGuarded(&box, &QCheckBox::toggled, &box, [&](bool on) {
            if (on) throw EComPort("port gone");
            after = true;
        });
        box.setChecked(true);
        QCOMPARE(prompts->messages,
                 (QList<QPair<QString, QString>>{{"Błąd", "Błąd połączenia RS"}}));
        QVERIFY(!after);
        // Unchecking emits the signal again, this time without a throw, and shows that the
        // connection outlives a handler that failed.
        box.setChecked(false);
        QVERIFY(after);
    }

    void hints()
    {
        // A text without a bar is its own long hint.
        QCOMPARE(longHint("Otwórz program"), QString("Otwórz program"));
        // Only the first bar divides the short part from the long one; later bars stay in the long
        // hint as ordinary text.
        QCOMPARE(longHint("krótka|długa|dalej"), QString("długa|dalej"));
        QCOMPARE(shortHint("krótka|długa"), QString("krótka"));
        TForm1 form(settingsPath());
        QCOMPARE(form.named<QToolButton>(QStringLiteral("ToolButton11"))->text(),
                 QString(" ZP połącz "));
        QCOMPARE(form.named<QToolButton>(QStringLiteral("ToolButton11"))->statusTip(),
                 QString("Połącz zdalny terminal"));
        QCOMPARE(form.named<QToolButton>(QStringLiteral("ToolButton7"))->toolTip(),
                 QString("Odczytaj terminal"));
        // Reading is offered in a newly built window, before any login is open.
        QVERIFY(form.named<QToolButton>(QStringLiteral("ToolButton7"))->isEnabled());
        QVERIFY(form.named<QAction>(QStringLiteral("Odczyt1"))->isEnabled());
    }
};

// The failure tests depend on the application object set up here, since that is what installs the
// program's handler.
QB7_APP_TEST_MAIN(TestApp)
#include "test_app.moc"

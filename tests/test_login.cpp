// The access-code login and the remote connection against the simulated terminal over a pty.
#include <QtTest>

#include <memory>

#include "DialogAnswers.h"
#include "ScriptedPrompts.h"
#include "SessionFixture.h"
#include "base/Messages.h"
#include "editor/MaskEdit.h"
#include "link/ConnectFrame.h"
#include "link/EComPort.h"

using frames::Frame;

namespace
{

// One recovery attempt as the simulator records it, two bytes. The table of failures repeats it
// six times for a terminal that stays silent.
const QByteArray RecoveryPair("0\r");

} // namespace

// Each test drives a real TerminalSession against a simulated terminal and then checks two things:
// the exact bytes the terminal received, and the session's flags (terminalLoginOpen,
// askAccessCode, remoteConnected). The received bytes accumulate until clearReceived(), so a later
// comparison also proves that nothing extra was sent in between.
class TestLogin : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> fx_;

    // Valid only between init() and cleanup(). QtTest runs the _data functions before init(),
    // while fx_ is still null, so those must not call sim() or session().
    sim::TerminalSimulator& sim() { return fx_->sim; }
    TerminalSession& session() { return fx_->session; }

private slots:
    // A new fixture for every data row as well as every test, so faults, time-outs, remembered
    // texts and the open port never carry over.
    void init() { fx_ = std::make_unique<SessionFixture>(); }
    void cleanup() { fx_.reset(); }

    void codeIsRightAlignedWithZeroFill_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("five") << "24680" << QByteArray("24680\r");
        // Short codes are filled on the left: "680" has three digits, so two zeros go in front and
        // the wire carries 00680 and a CR.
        QTest::newRow("three") << "680" << QByteArray("00680\r");
        QTest::newRow("none") << "" << QByteArray("00000\r");
        // Seven characters typed, five sent: the leading "12" is dropped and 24680 remains.
        QTest::newRow("longer gives the last five") << "1224680" << QByteArray("24680\r");
    }

    void codeIsRightAlignedWithZeroFill()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, wire);
        session().openLink();
        session().sendAccessCode(typed);
        // Only the first six bytes are compared, the five digits and the CR, so anything the
        // session sends after the code does not affect this test.
        QCOMPARE(sim().received().left(wire.size()), wire);
    }

    void acceptedAtOnceThenNoCodeForTheNextCommand()
    {
        ScopedScriptedPrompts prompts;
        prompts->answers << typeCode("24680");
        QCOMPARE(session().openTerminalLogin(session().askAccessCode), Login::Open);
        QVERIFY(session().terminalLoginOpen);
        QCOMPARE(sim().received(), QByteArray("24680\r"));
        // The second call finds terminalLoginOpen set and returns Open without a dialog or a byte.
        // The record was not cleared, so it must still hold the one code from the first call.
        QCOMPARE(session().openTerminalLogin(session().askAccessCode), Login::Open);
        QCOMPARE(sim().received(), QByteArray("24680\r"));
        QCOMPARE(prompts->dialogsShown, 1);
        QVERIFY(prompts->messages.isEmpty());
        // The dialog keeps the code for the next login.
        QCOMPARE(fx_->passwordDlg.code(), QString("24680"));
    }

    void refusedThenRecoveredThenAccepted()
    {
        ScopedScriptedPrompts prompts;
        prompts->answers << typeCode("13579");
        // The terminal refuses the first code, then takes it once it is back in step.
        sim().setObserver([this](const sim::FrameAnswer& exchange) {
            // The observer sees the exchange once the first code has already been refused. It then
            // stores 1, 3, 5, 7, 9 in cells 0 to 4, as numbers and not as characters, which makes
            // the repeated 13579 match.
            if (exchange.frame == Frame::AccessCode)
                for (int i = 0; i < 5; ++i)
                    sim().setCell(i, "13579"[i] - '0');
        });
        QCOMPARE(session().openTerminalLogin(true), Login::Open);
        QVERIFY(session().terminalLoginOpen);
        // Code, one recovery pair, the same code again. Only one answer was scripted, so the
        // repeat must reuse the typed code and not open a second dialog.
        QCOMPARE(sim().received(), QByteArray("13579\r0\r13579\r"));
        QVERIFY(prompts->messages.isEmpty());
    }

    void failuresSayNoCommunicationAndLeaveThePortOpen_data()
    {
        QTest::addColumn<bool>("silent");
        // The complete traffic, not a prefix: 6 + 6 * 2 = 18 bytes for the silent row, 6 + 2 + 6 =
        // 14 for the refused one.
        QTest::addColumn<QByteArray>("wire");
        // A silent terminal never answers "$": six recovery pairs, then the message.
        QTest::newRow("never $") << true << QByteArray("11111\r") + RecoveryPair.repeated(6);
        // "$" comes, but the repeated code is refused too: no further recovery.
        QTest::newRow("$ then refused") << false << QByteArray("11111\r0\r11111\r");
    }

    void failuresSayNoCommunicationAndLeaveThePortOpen()
    {
        QFETCH(bool, silent);
        QFETCH(QByteArray, wire);
        ScopedScriptedPrompts prompts;
        prompts->answers << typeCode("11111");
        sim::Faults faults;
        // When this is false no fault is active, and the refusal comes from 11111 not being the
        // code the simulator holds.
        faults.silent = silent;
        sim().setFaults(faults);
        if (silent) fx_->shortTimeouts(); // the replies that do come keep the full time-out
        QCOMPARE(session().openTerminalLogin(true), Login::NoCommunication);
        QVERIFY(!session().terminalLoginOpen);
        QCOMPARE(sim().received(), wire);
        QVERIFY(prompts->messages.isEmpty()); // the caller says it
        // A failed login clears no more than the login: the port stays connected, unlike after a
        // cancelled dialog, where it was never left open.
        QVERIFY(session().ComPort1.connected());
    }

    void cancelLeavesEverythingAlone()
    {
        ScopedScriptedPrompts prompts; // no answer: the dialog is cancelled
        // NoCode is kept apart from NoCommunication so that a caller can tell a cancelled dialog
        // from a terminal that did not answer.
        QCOMPARE(session().openTerminalLogin(true), Login::NoCode);
        QVERIFY(!session().terminalLoginOpen);
        QVERIFY(!session().ComPort1.connected());
        QVERIFY(prompts->messages.isEmpty());
        QVERIFY(sim().received().isEmpty());
    }

    void portThatCannotOpenRaisesAndStaysLoggedOut()
    {
        ScopedScriptedPrompts prompts;
        prompts->answers << typeCode("24680");
        session().ComPort1.setPort("/dev/qb7-no-such-port");
        // A port that cannot be opened is reported by an exception and not by a Login value, so
        // callers have to handle both ways out.
        QVERIFY_THROWS_EXCEPTION(EComPort, (void)session().openTerminalLogin(true));
        // The flag may only be set once the port is open. Set any earlier, it would make the next
        // command skip the login and run on a closed port.
        QVERIFY(!session().terminalLoginOpen);
    }

    void withoutCodeTheLoginOnlyReopensThePort()
    {
        ScopedScriptedPrompts prompts;
        // With false there is no code to ask for or send, yet the login still counts as open. This
        // is the mode that applies while a remote connection is up, when askAccessCode is false.
        QCOMPARE(session().openTerminalLogin(false), Login::Open);
        QVERIFY(session().terminalLoginOpen);
        QVERIFY(session().ComPort1.connected());
        QCOMPARE(prompts->dialogsShown, 0);
        QVERIFY(sim().received().isEmpty());
    }

    // The addresses are written as the masked field shows them, each group padded with blanks to
    // three characters. The rows after the first vary one or two inputs at a time, and every one
    // still expects a frame of full length.
    void connectFrameBytes_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("full") << "1234"
                              << "600700800"
                              << "192.168.  1. 20"
                              << QByteArray::fromHex("3931323334C0A80114363030373030383030200"
                                                     "0");
        QTest::newRow("empty object") << ""
                                      << "600700800"
                                      << "192.168.  1. 20"
                                      << QByteArray::fromHex("3900000000C0A8011436303037303038"
                                                             "30302000");
        // 300 is more than one byte can hold, and the other three groups are blank. Neither is
        // rejected: a complete frame is still expected.
        QTest::newRow("group 300, empty ip") << "1234"
                                             << "600700800"
                                             << "300.   .   .   "
                                             << QByteArray::fromHex("39313233342C0000003630303730"
                                                                    "303830302000");
        // Two digits fewer than in the rows above; the frame must not become shorter with the
        // number.
        QTest::newRow("seven digits") << "1234"
                                      << "6007008"
                                      << "   .   .   .   "
                                      << QByteArray::fromHex("39313233340000000036303037303038"
                                                             "20000000");
        QTest::newRow("no phone") << "1234"
                                  << ""
                                  << "   .   .   .   "
                                  << QByteArray::fromHex("3931323334000000002000000000000000"
                                                         "000000");
    }

    void connectFrameBytes()
    {
        QFETCH(QString, object);
        QFETCH(QString, phone);
        QFETCH(QString, ip);
        QFETCH(QByteArray, frame);
        const QByteArray built = buildConnectFrame(object, phone, ip);
        QCOMPARE(built.size(), 20);
        // Compared as spaced hex so that a failure prints readable bytes.
        QCOMPARE(built.toHex(' '), frame.toHex(' '));
    }

    void connectAndDisconnect()
    {
        // The same address as the text typed below, once its padding blanks are dropped. Without
        // this call the simulator refuses the connection, which is what
        // refusedConnectRemembersTheTexts relies on.
        sim().setRemote(sampleRemote({192, 168, 1, 20}));
        ScopedScriptedPrompts prompts;
        prompts->answers << connectTo("5678", "600700800", "192.168.  1. 20");

        // One method serves both directions: it connects while remoteConnected is false and
        // disconnects while it is true.
        session().toggleRemoteConnection();
        QVERIFY(session().remoteConnected);
        QVERIFY(session().terminalLoginOpen);
        QVERIFY(!session().askAccessCode);
        // No access code went out: the frame and its CR only.
        QCOMPARE(sim().received(),
                 buildConnectFrame("5678", "600700800", "192.168.  1. 20") + QByteArray("\r"));
        QVERIFY(sim().relaying());

        // A disconnect answered with another byte, or not at all, changes nothing.
        for (const bool silent : {false, true}) {
            sim::Faults faults;
            // Exactly one fault per pass, garbage first. The order matters because shortTimeouts()
            // stays in force until patientTimeouts() below, and the garbage pass should run with
            // the full time-out.
            faults.garbage = !silent;
            faults.silent = silent;
            sim().setFaults(faults);
            if (silent) fx_->shortTimeouts(); // the junk reply comes: no time-out is waited
            session().toggleRemoteConnection();
            // The flag has to survive a failed disconnect, otherwise the next toggle would try to
            // connect again instead of repeating the disconnect.
            QVERIFY(session().remoteConnected);
            QVERIFY(session().terminalLoginOpen);
            QVERIFY(!session().askAccessCode);
        }
        fx_->patientTimeouts();

        sim().setFaults({});
        // Drops the connect frame and the two failed attempts, so the comparison below sees the
        // successful disconnect alone.
        sim().clearReceived();
        session().toggleRemoteConnection();
        QCOMPARE(sim().received(), QByteArray("A\r"));
        QVERIFY(!session().remoteConnected);
        QVERIFY(!session().terminalLoginOpen);
        // Back to the local state: the login is over and the next one asks for a code again,
        // although the port itself stays open.
        QVERIFY(session().askAccessCode);
        QVERIFY(session().ComPort1.connected());
        QVERIFY(prompts->messages.isEmpty());
    }

    void refusedConnectRemembersTheTexts()
    {
        ScopedScriptedPrompts prompts;
        prompts->answers << connectTo("9999", "500100200", " 10.  0.  0.  1");
        session().toggleRemoteConnection();
        QCOMPARE(fx_->connectForm.result(), TConnectForm::ResultNo);
        QVERIFY(!session().remoteConnected);
        QVERIFY(session().terminalLoginOpen); // the port was opened for the frame and stays so
        // askAccessCode goes false only when a connection is made, so after a refusal the next
        // login still needs the code.
        QVERIFY(session().askAccessCode);
        QCOMPARE(fx_->remoteTexts,
                 (std::array<QString, 3>{"9999", "500100200", " 10.  0.  0.  1"}));
        // A new dialog starts from the remembered texts.
        TConnectForm next(fx_->remoteTexts, session().link);
        QCOMPARE(next.nob()->fixedText(), QString("9999"));
        QCOMPARE(next.ip()->fixedText(), QString(" 10.  0.  0.  1"));
    }

    void cancelledConnectKeepsTheLoginOpen()
    {
        ScopedScriptedPrompts prompts; // no answer: cancelled
        // Recognisable values, so that a cancelled dialog overwriting them with its own texts
        // would show.
        fx_->remoteTexts = {"1", "2", "3"};
        session().toggleRemoteConnection();
        // Unlike a cancelled code dialog, this one leaves the login open: the login without a code
        // has already happened, and it sends no bytes.
        QVERIFY(session().terminalLoginOpen);
        QVERIFY(!session().remoteConnected);
        QCOMPARE(fx_->remoteTexts, (std::array<QString, 3>{"1", "2", "3"}));
        QVERIFY(sim().received().isEmpty());
    }

    // A port that fails under a command has been closed: the next command must open it again
    // and log in, not skip the login and fail on the closed port.
    void portFailureEndsTheLogin()
    {
        ScopedScriptedPrompts prompts;
        // Two answers, because the login after the failure has to ask again.
        prompts->answers << typeCode("24680") << typeCode("24680");
        QCOMPARE(session().openTerminalLogin(true), Login::Open);
        sim::Faults faults;
        // Set only after the login has succeeded, so that the hang-up strikes the cell read and
        // not the code.
        faults.hangUpAfterFrames = 0;
        sim().setFaults(faults);
        QVERIFY_THROWS_EXCEPTION(EComPort, (void)fx_->cells.read(5));
        QVERIFY(!session().terminalLoginOpen);

        SessionFixture fresh; // a terminal that answers again, on a new line
        // The old session is kept and only its port is pointed at the new terminal; the state
        // under test is the one the failure left behind in that session.
        session().ComPort1.setPort(fresh.sim.slavePath());
        QCOMPARE(session().openTerminalLogin(true), Login::Open);
        QCOMPARE(prompts->dialogsShown, 2);
        QCOMPARE(fresh.sim.received(), QByteArray("24680\r"));
    }

    void endOfLoginOnlyWhileLoggedIn()
    {
        // Not logged in yet, so this call must do nothing. The single "0" and CR expected at the
        // end belong to the second call.
        session().endTerminalLogin();
        fx_->logIn();
        session().endTerminalLogin();
        // Polled, since the bytes may reach the simulator only after the call has returned.
        QTRY_COMPARE_WITH_TIMEOUT(sim().received(), QByteArray("0\r"), TerminalWaitMs);
    }

    // A port destroyed while it is the link's port stops being it: the next exchange reports a
    // port failure instead of reaching freed memory.
    void destroyedPortIsForgotten()
    {
        // Declared outside the inner block so that the link outlives the port it was opened on.
        TerminalLink link;
        {
            TComPort port;
            port.setPort(sim().slavePath());
            link.open(port);
            QCOMPARE(link.linkPort(), &port);
        }
        QCOMPARE(link.linkPort(), nullptr);
        QVERIFY_THROWS_EXCEPTION(EComPort, link.sendByte('1'));
    }
};

QTEST_MAIN(TestLogin)
#include "test_login.moc"

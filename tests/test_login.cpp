// The access-code login and the remote connection against the simulated terminal over a pty.
#include <QtTest>

#include <memory>

#include "DialogAnswers.h"
#include "PtyTerminal.h"
#include "editor/MaskEdit.h"
#include "link/ConnectFrame.h"
#include "link/EComPort.h"
#include "link/LinkTexts.h"
#include "link/Prompts.h"
#include "link/RemoteConnection.h"
#include "link/TConnectForm.h"
#include "link/TPasswordDlg.h"
#include "link/TerminalLink.h"
#include "link/TerminalLogin.h"

using frames::Frame;

namespace
{

const QByteArray RecoveryPair("0\r");

} // namespace

class TestLogin : public QObject
{
    Q_OBJECT

    std::unique_ptr<PtyTerminal> pty_;
    std::unique_ptr<TPasswordDlg> dialog_;
    bool loginOpen_ = false;
    bool askAccessCode_ = true;
    std::array<QString, 3> remoteTexts_;

    TerminalLoginContext login() { return {pty_->port, loginOpen_, *dialog_}; }

    sim::TerminalSimulator& sim() { return pty_->sim; }

private slots:
    void init()
    {
        pty_ = std::make_unique<PtyTerminal>();
        dialog_ = std::make_unique<TPasswordDlg>();
        loginOpen_ = false;
        askAccessCode_ = true;
        remoteTexts_ = {};
        setRemoteConnected(false);
    }

    void cleanup()
    {
        pty_.reset();
        dialog_.reset();
    }

    void codeIsRightAlignedWithZeroFill_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("five") << "24680" << QByteArray("24680\r");
        QTest::newRow("three") << "680" << QByteArray("00680\r");
        QTest::newRow("none") << "" << QByteArray("00000\r");
        QTest::newRow("longer gives the last five") << "1224680" << QByteArray("24680\r");
    }

    void codeIsRightAlignedWithZeroFill()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, wire);
        terminalLink().open(pty_->port);
        sendAccessCode(typed);
        QCOMPARE(sim().received().left(wire.size()), wire);
    }

    void acceptedAtOnceThenNoCodeForTheNextCommand()
    {
        ScopedScriptedPrompts prompts;
        prompts->answers << typeCode("24680");
        QCOMPARE(openTerminalLogin(login(), askAccessCode_), 0);
        QVERIFY(loginOpen_);
        QCOMPARE(sim().received(), QByteArray("24680\r"));
        QCOMPARE(openTerminalLogin(login(), askAccessCode_), 0);
        QCOMPARE(sim().received(), QByteArray("24680\r"));
        QCOMPARE(prompts->dialogsShown, 1);
        QVERIFY(prompts->messages.isEmpty());
        // The dialog keeps the code for the next login.
        QCOMPARE(dialog_->code(), QString("24680"));
    }

    void refusedThenRecoveredThenAccepted()
    {
        ScopedScriptedPrompts prompts;
        prompts->answers << typeCode("13579");
        // The terminal refuses the first code, then takes it once it is back in step.
        sim().setObserver([this](const sim::Exchange& exchange) {
            if (exchange.frame == Frame::AccessCode)
                for (int i = 0; i < 5; ++i)
                    sim().setCell(i, "13579"[i] - '0');
        });
        QCOMPARE(openTerminalLogin(login(), true), 0);
        QVERIFY(loginOpen_);
        QCOMPARE(sim().received(), QByteArray("13579\r0\r13579\r"));
        QVERIFY(prompts->messages.isEmpty());
    }

    void failuresShowTheMessageAndLeaveThePortOpen_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QByteArray>("wire");
        // A silent terminal never answers "$": six recovery pairs, then the message.
        QTest::newRow("never $") << true << QByteArray("11111\r") + RecoveryPair.repeated(6);
        // "$" comes, but the repeated code is refused too: no further recovery.
        QTest::newRow("$ then refused") << false << QByteArray("11111\r0\r11111\r");
    }

    void failuresShowTheMessageAndLeaveThePortOpen()
    {
        QFETCH(bool, silent);
        QFETCH(QByteArray, wire);
        ScopedScriptedPrompts prompts;
        prompts->answers << typeCode("11111");
        sim::Faults faults;
        faults.silent = silent;
        sim().setFaults(faults);
        QCOMPARE(openTerminalLogin(login(), true), -1);
        QVERIFY(!loginOpen_);
        QCOMPARE(sim().received(), wire);
        QCOMPARE(prompts->messages,
                 (QList<QPair<QString, QString>>{{texts::ErrorTitle, texts::NoCommunication}}));
        QVERIFY(pty_->port.connected());
    }

    void cancelLeavesEverythingAlone()
    {
        ScopedScriptedPrompts prompts; // no answer: the dialog is cancelled
        QCOMPARE(openTerminalLogin(login(), true), -1);
        QVERIFY(!loginOpen_);
        QVERIFY(!pty_->port.connected());
        QVERIFY(prompts->messages.isEmpty());
        QVERIFY(sim().received().isEmpty());
    }

    void portThatCannotOpenRaisesAndStaysLoggedOut()
    {
        ScopedScriptedPrompts prompts;
        prompts->answers << typeCode("24680");
        pty_->port.setPort("/dev/qb7-no-such-port");
        QVERIFY_THROWS_EXCEPTION(EComPort, openTerminalLogin(login(), true));
        QVERIFY(!loginOpen_);
    }

    void withoutCodeTheLoginOnlyReopensThePort()
    {
        ScopedScriptedPrompts prompts;
        QCOMPARE(openTerminalLogin(login(), false), 0);
        QVERIFY(loginOpen_);
        QVERIFY(pty_->port.connected());
        QCOMPARE(prompts->dialogsShown, 0);
        QVERIFY(sim().received().isEmpty());
    }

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
        QTest::newRow("group 300, empty ip") << "1234"
                                             << "600700800"
                                             << "300.   .   .   "
                                             << QByteArray::fromHex("39313233342C0000003630303730"
                                                                    "303830302000");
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
        QCOMPARE(built.toHex(' '), frame.toHex(' '));
    }

    void connectAndDisconnect()
    {
        sim().setRemote(sampleRemote({192, 168, 1, 20}));
        TConnectForm form(remoteTexts_);
        ScopedScriptedPrompts prompts;
        prompts->answers << connectTo("5678", "600700800", "192.168.  1. 20");
        const RemoteConnectionContext remote{pty_->port, loginOpen_, askAccessCode_, form};

        toggleRemoteConnection(remote);
        QVERIFY(remoteConnected());
        QVERIFY(loginOpen_);
        QVERIFY(!askAccessCode_);
        // No access code went out: the frame and its CR only.
        QCOMPARE(sim().received(),
                 buildConnectFrame("5678", "600700800", "192.168.  1. 20") + QByteArray("\r"));
        QVERIFY(sim().relaying());

        // A disconnect answered otherwise changes nothing.
        sim::Faults garbage;
        garbage.silent = true;
        sim().setFaults(garbage);
        toggleRemoteConnection(remote);
        QVERIFY(remoteConnected());
        QVERIFY(loginOpen_);
        QVERIFY(!askAccessCode_);

        sim().setFaults({});
        sim().clearReceived();
        toggleRemoteConnection(remote);
        QCOMPARE(sim().received(), QByteArray("A\r"));
        QVERIFY(!remoteConnected());
        QVERIFY(!loginOpen_);
        QVERIFY(askAccessCode_);
        QVERIFY(pty_->port.connected());
        QVERIFY(prompts->messages.isEmpty());
    }

    void refusedConnectRemembersTheTexts()
    {
        TConnectForm form(remoteTexts_);
        ScopedScriptedPrompts prompts;
        prompts->answers << connectTo("9999", "500100200", " 10.  0.  0.  1");
        toggleRemoteConnection({pty_->port, loginOpen_, askAccessCode_, form});
        QCOMPARE(form.result(), ConnectResultNo);
        QVERIFY(!remoteConnected());
        QVERIFY(loginOpen_); // the port was opened for the frame and stays so
        QVERIFY(askAccessCode_);
        QCOMPARE(remoteTexts_, (std::array<QString, 3>{"9999", "500100200", " 10.  0.  0.  1"}));
        // A new dialog starts from the remembered texts.
        TConnectForm next(remoteTexts_);
        QCOMPARE(next.nob()->text(), QString("9999"));
        QCOMPARE(next.ip()->text(), QString(" 10.  0.  0.  1"));
    }

    void cancelledConnectKeepsTheLoginOpen()
    {
        TConnectForm form(remoteTexts_);
        ScopedScriptedPrompts prompts; // no answer: cancelled
        remoteTexts_ = {"1", "2", "3"};
        toggleRemoteConnection({pty_->port, loginOpen_, askAccessCode_, form});
        QVERIFY(loginOpen_);
        QVERIFY(!remoteConnected());
        QCOMPARE(remoteTexts_, (std::array<QString, 3>{"1", "2", "3"}));
        QVERIFY(sim().received().isEmpty());
    }
};

QTEST_MAIN(TestLogin)
#include "test_login.moc"

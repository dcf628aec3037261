// Network serial servers that misbehave on purpose, all on 127.0.0.1: whatever a server sends or
// fails to take, the line ends with its own message naming the server, holds a bounded amount
// and never waits without end. And the Telnet decoder's limits, case by case, and what a run's
// allowance for its time on the wire counts.
#include <QtTest>

#include <QHostInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <sys/resource.h>
#include <thread>

#include "FakePort.h"
#include "HostileServer.h"
#include "PtyRelay.h"
#include "WindowFixture.h"
#include "app/Application.h"
#include "base/Messages.h"
#include "link/DetectedPorts.h"
#include "link/EComPort.h"
#include "link/NetworkLine.h"
#include "link/Rfc2217.h"
#include "link/TComPort.h"
#include "link/TerminalLink.h"

using Behaviour = HostileServer::Behaviour;
Q_DECLARE_METATYPE(Behaviour)
Q_DECLARE_METATYPE(std::vector<unsigned char>)

namespace
{

#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool AddressSanitizer = true;
#else
constexpr bool AddressSanitizer = false;
#endif
#else
constexpr bool AddressSanitizer = false;
#endif

// What a run of qb7 may take in address space: far more than a read needs, far less than a
// buffer that grows with what a server sends.
constexpr rlim_t AddressSpaceLimit = rlim_t(1) << 30;

struct Result {
    int exitCode = -1;
    QString err;
};

QString serverOf(quint16 port)
{
    return QStringLiteral("127.0.0.1:%1").arg(port);
}

QByteArray repeated(const QByteArray& unit, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += unit;
    return out;
}

} // namespace

class TestHostileServers : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;

    // The qb7 executable in the test's folder under an address-space limit (none under the
    // address sanitizer, which reserves far more for itself), with no register of the user's.
    Result qb7Limited(const QStringList& args)
    {
        QProcess process;
        process.setWorkingDirectory(dir_.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QB7_ACCESS_CODE"), QStringLiteral("12345"));
        env.insert(QStringLiteral("QB7_REGISTER"), dir_.filePath(QStringLiteral("r.sqlite")));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        process.setProcessEnvironment(env);
        process.setChildProcessModifier([] {
            if (AddressSanitizer) return;
            const rlimit limit{AddressSpaceLimit, AddressSpaceLimit};
            ::setrlimit(RLIMIT_AS, &limit);
        });
        process.start(QStringLiteral(QB7_BINARY), args);
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardError())};
    }

private slots:
    void cleanup() { NetworkLine::setNameLookup({}, NetworkLine::LookupLimitMs); }

    // The decoder keeps a bounded amount whatever it is fed: one subnegotiation up to the limit,
    // the answers waited for (the first of each), one reply per option offered.
    void decoderLimits_data()
    {
        using namespace rfc2217;
        QTest::addColumn<QByteArray>("server");
        QTest::addColumn<std::vector<unsigned char>>("waitingFor");
        QTest::addColumn<int>("kept");
        QTest::addColumn<bool>("overflowed");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("answerBytes");

        const unsigned char baudAnswer = SetBaudRate + ServerAnswer;
        const QByteArray answer = command(baudAnswer, terminalBaudValue());
        const QByteArray notification = command(7 + ServerAnswer, bytesOf({0x30}));
        // The option and the command take two of the subnegotiation's bytes.
        const auto subOf = [](qsizetype length) {
            return bytesOf({Iac, Sb, ComPortOption, SetBaudRate + ServerAnswer}) +
                   QByteArray(length - 2, 'v') + bytesOf({Iac, Se});
        };
        QByteArray offers;
        for (int option = 0; option < 256; ++option)
            offers += bytesOf({Iac, Will, static_cast<unsigned char>(option), Iac, Do,
                               static_cast<unsigned char>(option)});
        // Every option but ours and those we asked for, once each way: three bytes a reply.
        constexpr int declined = (256 - 2) * 3 + (256 - 2) * 3;
        static_assert(declined <= rfc2217::MostAnswerBytes);

        QTest::newRow("a subnegotiation at the limit")
            << subOf(MaxSubnegotiation) + "d" << std::vector<unsigned char>{baudAnswer} << 1
            << false << QByteArray("d") << 0;
        QTest::newRow("one byte longer")
            << subOf(MaxSubnegotiation + 1) + "d" << std::vector<unsigned char>{baudAnswer} << 0
            << true << QByteArray() << 0;
        QTest::newRow("one that never ends")
            << bytesOf({Iac, Sb, ComPortOption}) + QByteArray(1 << 20, 's')
            << std::vector<unsigned char>{baudAnswer} << 0 << true << QByteArray() << 0;
        QTest::newRow("answers waited for, again and again")
            << repeated(answer, 10000) << std::vector<unsigned char>{baudAnswer} << 1 << false
            << QByteArray() << 0;
        QTest::newRow("answers nobody waits for")
            << repeated(answer, 10000) << std::vector<unsigned char>{} << 0 << false << QByteArray()
            << 0;
        QTest::newRow("notifications")
            << repeated(notification, 10000) + "d" << std::vector<unsigned char>{baudAnswer} << 0
            << false << QByteArray("d") << 0;
        QTest::newRow("every option offered, a hundred times")
            << repeated(offers, 100) << std::vector<unsigned char>{} << 0 << false << QByteArray()
            << declined;
    }
    void decoderLimits()
    {
        QFETCH(QByteArray, server);
        QFETCH(std::vector<unsigned char>, waitingFor);
        QFETCH(int, kept);
        QFETCH(bool, overflowed);
        QFETCH(QByteArray, data);
        QFETCH(int, answerBytes);
        rfc2217::Decoder decoder;
        decoder.waitFor(waitingFor);
        QByteArray decoded;
        qsizetype mostHeld = 0;
        qsizetype answered = 0;
        // In pieces as a socket hands them over, the decoder's holdings looked at after each.
        for (qsizetype at = 0; at < server.size(); at += 4096) {
            decoded += decoder.feed(QByteArrayView(server).sliced(at).first(
                std::min<qsizetype>(4096, server.size() - at)));
            mostHeld = std::max(mostHeld, decoder.heldBytes());
            answered += decoder.answer().size();
        }
        QCOMPARE(decoded, data);
        QCOMPARE(decoder.overflowed(), overflowed);
        QCOMPARE(int(decoder.commands().size()), kept);
        QCOMPARE(answered, answerBytes);
        // A subnegotiation, an answer kept, and a reply to every option each way at most.
        const qsizetype bound = 2 * rfc2217::MaxSubnegotiation + rfc2217::MostAnswerBytes;
        QVERIFY2(mostHeld <= bound, qPrintable(QString::number(mostHeld)));
    }

    // Each hostile server against a read: the port's failure with the server's own message, a
    // failure exit and no crash, within an address-space limit far below what the buffers took
    // when they kept everything.
    void serversEndWithTheirMessage_data()
    {
        QTest::addColumn<Behaviour>("behaviour");
        QTest::addColumn<QString>("said");
        const QString socketUrl = QStringLiteral("socket://%1");
        // The server filled in by the test, the rest here in one pass.
        const QString flood = texts::NetworkFlood.arg(
            QStringLiteral("%1"), QString::number(NetworkLine::MaxPendingBytes));
        QTest::newRow("silent") << Behaviour::Silent
                                << texts::NetworkTelnetUnanswered.arg(QStringLiteral("%1"),
                                                                      socketUrl);
        QTest::newRow("data flood") << Behaviour::DataFlood << flood;
        QTest::newRow("option offers without end, reading nothing")
            << Behaviour::OfferFlood << flood;
        QTest::newRow("a subnegotiation that never ends")
            << Behaviour::EndlessSubnegotiation
            << texts::NetworkSubnegotiationTooLong.arg(QStringLiteral("%1"),
                                                       QString::number(rfc2217::MaxSubnegotiation));
        QTest::newRow("notifications without end") << Behaviour::NotificationFlood << flood;
    }
    void serversEndWithTheirMessage()
    {
        QFETCH(Behaviour, behaviour);
        QFETCH(QString, said);
        const HostileServer server(behaviour);
        const QString address = QStringLiteral("rfc2217://%1").arg(serverOf(server.port));
        const Result r = qb7Limited(
            {"read", "-p", address, "-o", dir_.filePath("x.qb7"), "-q", "--no-register"});
        QVERIFY2(r.exitCode == 3, qPrintable(QString::number(r.exitCode) + r.err));
        QVERIFY2(r.err.contains(said.arg(serverOf(server.port))), qPrintable(r.err));
        QVERIFY(!QFile::exists(dir_.filePath("x.qb7")));
        // The largest any qb7 run here took: some tens of megabytes, never hundreds.
        rusage children{};
        ::getrusage(RUSAGE_CHILDREN, &children);
        QVERIFY2(children.ru_maxrss < 400L * 1024, qPrintable(QString::number(children.ru_maxrss)));
    }

    // A byte the terminal sends while the window is idle: the window's event loop takes it in
    // (it used to leave it with the system and wake for it again and again, at full speed), and
    // the next command drops it and reads its own replies.
    void strayByteBetweenCommands()
    {
        WindowFixture window;
        PtyRelay relay(window.sim->slavePath());
        window.form.session.ComPort1.setPort(
            QStringLiteral("socket://%1").arg(serverOf(relay.port)));
        window.runWithCode(&TForm1::Odczyt1Click);
        QCOMPARE(window.prompts().messages, (Messages{{texts::InformationTitle, texts::ReadDone}}));
        QVERIFY(window.form.session.terminalLoginOpen);
        QCOMPARE(relay.unreadByClient(), 0);
        QVERIFY(relay.inject("*"));
        QTRY_COMPARE_WITH_TIMEOUT(relay.unreadByClient(), 0, 10000);
        window.run(&TForm1::Odczyt1Click);
        QCOMPARE(window.prompts().messages, (Messages{{texts::InformationTitle, texts::ReadDone},
                                                      {texts::InformationTitle, texts::ReadDone}}));
        QCOMPARE(window.form.named<QLineEdit>(QStringLiteral("nob"))->text(),
                 QStringLiteral("1234"));
    }

    // A flood in the middle of a programming: the run ends at once with the port's failure and
    // the flood said beneath it, and the next command connects anew.
    void floodInTheMiddleOfAProgramming()
    {
        WindowFixture window;
        PtyRelay relay(window.sim->slavePath());
        const QString address = QStringLiteral("socket://%1").arg(serverOf(relay.port));
        window.form.session.ComPort1.setPort(address);
        window.runWithCode(&TForm1::Odczyt1Click);
        QCOMPARE(window.prompts().messages, (Messages{{texts::InformationTitle, texts::ReadDone}}));
        int exchanges = 0;
        bool flooded = false;
        window.betweenExchanges = [&] {
            // Three times the bound, all of it at the program's door before the next frame.
            if (++exchanges == 20)
                flooded = relay.inject(QByteArray(3 * NetworkLine::MaxPendingBytes, 'x'));
        };
        window.run(&TForm1::Programowanie1Click);
        window.betweenExchanges = {};
        QCOMPARE(window.prompts().messages.last(),
                 (QPair<QString, QString>{texts::ErrorTitle, texts::SerialPortError}));
        const QString flood =
            texts::NetworkFlood.arg(serverOf(relay.port)).arg(NetworkLine::MaxPendingBytes);
        QVERIFY2(window.prompts().causes.last().contains(flood),
                 qPrintable(window.prompts().causes.last()));
        QVERIFY(flooded);
        QVERIFY(exchanges >= 20 && exchanges < 40);
        QVERIFY(!window.form.session.terminalLoginOpen);
    }

    // A server that takes nothing: the write ends at its time-out, said so, instead of piling
    // up behind the connection.
    void writesNotTakenEnd()
    {
        const HostileServer server(Behaviour::NeverReads);
        NetworkLine line(
            *parseNetworkAddress(QStringLiteral("socket://%1").arg(serverOf(server.port))));
        QCOMPARE(line.open({}), std::nullopt);
        // Far more than the system's buffers on both sides take in.
        const QByteArray frames(64 << 20, '1');
        QCOMPARE(line.write(frames.constData(), int(frames.size()), 200), -1);
        QCOMPARE(line.errorText(), texts::NetworkNotTaking.arg(serverOf(server.port)));
        char byte = 0;
        QCOMPARE(line.read(&byte, 1, 0, {}), -1);
    }

    // A server that trickles a byte now and then: every read gets its byte in time, yet the run
    // ends once its frames have taken longer than their allowance, as a port failure naming the
    // port. The allowance is shortened so that the test takes a second or two.
    void trickleEndsTheRun()
    {
        const HostileServer server(Behaviour::Trickle);
        const QString address = QStringLiteral("rfc2217://%1").arg(serverOf(server.port));
        TComPort port;
        port.setPort(address);
        bool told = false;
        port.setFailureListener([&told] { told = true; });
        TerminalLink link;
        link.setPauseHook([](int) {});
        link.setRunAllowance(std::chrono::milliseconds(1000), std::chrono::milliseconds(20));
        link.open(port);
        link.beginCommand();
        QString failure;
        int frames = 0;
        try {
            for (; frames < 30; ++frames) {
                int value = 0;
                link.readCellExchange(frames, value);
            }
        } catch (const EComPort& e) {
            failure = QString::fromUtf8(e.what());
        }
        const QString tooSlow = texts::LinkTooSlow.arg(address);
        QVERIFY2(failure.startsWith(tooSlow.left(tooSlow.indexOf(u'('))), qPrintable(failure));
        QVERIFY(frames < 30);
        QVERIFY(told);
        QVERIFY(!port.connected());
    }

    // The allowance counts the time on the wire alone: time between exchanges (a dialog, the
    // installer) is not the link's, time inside one is, and a new command starts from nothing.
    void theAllowanceCountsOnlyTheWire()
    {
        using std::chrono::milliseconds;
        FakePort port;
        TerminalLink link;
        // Inside a cell frame's exchange: its pause, as long as the test says.
        milliseconds pause{0};
        link.setPauseHook([&pause](int) { std::this_thread::sleep_for(pause); });
        link.setRunAllowance(milliseconds(1000), milliseconds(0));
        link.open(port);
        link.beginCommand();
        link.exchange(frames::Frame::EndOfLogin);
        std::this_thread::sleep_for(milliseconds(1100));
        link.exchange(frames::Frame::EndOfLogin);
        pause = milliseconds(600);
        link.exchange(frames::Frame::ReadCell);
        link.beginCommand();
        link.exchange(frames::Frame::ReadCell);
        QVERIFY_THROWS_EXCEPTION(EComPort, link.exchange(frames::Frame::ReadCell));
        QVERIFY(!port.connected());
    }

    // A lookup that fails is said as what it is: only a firm "no such name" is an unknown
    // name; a name server that does not answer, or answers with an error, is said so.
    void lookupSaidAsWhatItIs_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("hangs");
        QTest::addColumn<QString>("said");
        const QString host = QStringLiteral("terminal.example");
        QTest::newRow("no answer")
            << int(QHostInfo::NoError) << true << texts::NetworkLookupNoAnswer.arg(host);
        QTest::newRow("name server failed")
            << int(QHostInfo::UnknownError) << false
            << texts::NetworkLookupFailed.arg(host, QStringLiteral("name server failed"));
        QTest::newRow("no such name")
            << int(QHostInfo::HostNotFound) << false << texts::NetworkHostUnknown.arg(host);
    }
    void lookupSaidAsWhatItIs()
    {
        QFETCH(int, error);
        QFETCH(bool, hangs);
        QFETCH(QString, said);
        NetworkLine::setNameLookup(
            [error, hangs](const QString&) {
                // Longer than the limit below, short enough not to outlive the test by much.
                if (hangs) std::this_thread::sleep_for(std::chrono::seconds(2));
                QHostInfo info;
                info.setError(QHostInfo::HostInfoError(error));
                info.setErrorString(QStringLiteral("name server failed"));
                return info;
            },
            200);
        NetworkLine line(*parseNetworkAddress(QStringLiteral("rfc2217://terminal.example:2217")));
        QCOMPARE(line.open({}), std::optional<QString>(said));
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    const ScopedPortLister noPorts([] { return QList<DetectedPort>{}; });
    TestHostileServers test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hostile_servers.moc"

// A terminal behind a network serial server: Debian's ser2net in front of the simulated
// terminal's pseudo-terminal, reached by qb7 over rfc2217:// and socket://. What goes over the
// wire is the same as over the pseudo-terminal directly; each way it can fail is said so.
#include <QtTest>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <atomic>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "FileHelpers.h"
#include "LoopbackListener.h"
#include "Ser2net.h"
#include "TestTerminal.h"
#include "WindowFixture.h"
#include "app/Application.h"
#include "app/TConnectForm.h"
#include "base/Messages.h"
#include "cli/CommandLine.h"
#include "link/DetectedPorts.h"
#include "link/Rfc2217.h"
#include "sim/SampleConfig.h"
#include "sim/TerminalSimulator.h"
#include "terminal/SettingsFile.h"

namespace
{

struct Result {
    int exitCode = -1;
    QString out;
    QString err;
};

// The frames of a trace without their times: what went over the wire, in order.
QStringList framesOf(const QString& traceFile)
{
    QStringList frames;
    for (const QString& line : QString::fromUtf8(fileBytes(traceFile)).split(u'\n'))
        if (const qsizetype at = line.indexOf(QStringLiteral(" ms  ")); at >= 0)
            frames << line.mid(at + 5);
    return frames;
}

// A server that takes the option and answers the line settings with the bytes it is given:
// what no real server in front of a pseudo-terminal does (ser2net confirms every setting).
class ScriptedServer
{
public:
    explicit ScriptedServer(QByteArray answers) : answers_(std::move(answers))
    {
        listener_ = listenOnLoopback(port);
        thread_ = std::thread([this] { serve(); });
    }
    ~ScriptedServer()
    {
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;
    quint16 port = 0;

private:
    void serve()
    {
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        using namespace rfc2217;
        const QByteArray accept = bytesOf({Iac, Do, ComPortOption});
        ::send(client, accept.constData(), static_cast<size_t>(accept.size()), MSG_NOSIGNAL);
        // The client's opening and all its line settings, then the scripted answers; held open
        // until the client goes.
        QByteArray heard;
        char buffer[256];
        bool answered = false;
        while (true) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            heard.append(buffer, n);
            if (!answered && heard.endsWith(lineSettings())) {
                ::send(client, answers_.constData(), static_cast<size_t>(answers_.size()),
                       MSG_NOSIGNAL);
                answered = true;
            }
        }
        ::close(client);
    }

    QByteArray answers_;
    int listener_ = -1;
    std::thread thread_;
};

QByteArray answerOf(unsigned char which, const QByteArray& value)
{
    return rfc2217::command(which + rfc2217::ServerAnswer, value);
}

} // namespace

class TestNetwork : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<sim::TerminalSimulator> sim_;
    std::unique_ptr<Ser2net> server_;

    QString path(const QString& name) const { return dir_.filePath(name); }
    Result qb7(const QStringList& args)
    {
        Result r;
        CommandLineIo io;
        io.out = [&r](const QString& text) { r.out += text; };
        io.err = [&r](const QString& text) { r.err += text; };
        io.startFolder = dir_.path();
        io.accessCodeVariable = QString::fromLatin1(sim::SampleAccessCode);
        io.typedCode = [] { return std::optional<QString>(); };
        io.pauseHook = [](int) {};
        r.exitCode = runCommandLine(QStringList{QStringLiteral("qb7")} << args, io);
        return r;
    }
    QString url(const char* scheme, quint16 port) const
    {
        return QStringLiteral("%1://127.0.0.1:%2").arg(QLatin1String(scheme)).arg(port);
    }

private slots:
    void init()
    {
        sim_ = makeTerminal();
        server_ = std::make_unique<Ser2net>();
    }
    // The server in front of the terminal, taking connections so; its address under the scheme.
    QString serve(Ser2net::Accepter accepter, const char* scheme)
    {
        QString why;
        if (!server_->start(sim_->slavePath(), accepter, why)) qWarning("%s", qPrintable(why));
        return url(scheme, server_->port);
    }
    void cleanup()
    {
        server_.reset();
        sim_.reset();
    }

    // A read and a programming through the server: the same file, the same frames, the same
    // terminal afterwards as over the pseudo-terminal directly.
    void sameAsDirect_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("rfc2217") << QStringLiteral("rfc2217");
        QTest::newRow("socket") << QStringLiteral("socket");
    }
    void sameAsDirect()
    {
        QFETCH(QString, scheme);
        const QString address = scheme == QLatin1String("rfc2217")
                                    ? serve(Ser2net::Accepter::Rfc2217, "rfc2217")
                                    : serve(Ser2net::Accepter::Socket, "socket");
        const auto direct = makeTerminal();
        Result r = qb7({"read", "-p", direct->slavePath(), "-o", path("direct.qb7"), "--trace",
                        path("direct.trace"), "--no-register"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        r = qb7({"read", "-p", address, "-o", path("net.qb7"), "--trace", path("net.trace"),
                 "--no-register"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(fileBytes(path("net.qb7")), fileBytes(path("direct.qb7")));
        QCOMPARE(framesOf(path("net.trace")), framesOf(path("direct.trace")));
        QVERIFY(framesOf(path("net.trace")).size() > 800);

        // Byte 255 in a cell goes over Telnet doubled and comes back whole.
        QByteArray changed = fileBytes(path("net.qb7"));
        changed[5] = '9';
        changed[200] = char(0xff);
        writeFile(path("changed.qb7"), changed);
        r = qb7({"program", path("changed.qb7"), "-p", direct->slavePath(), "--trace",
                 path("direct-program.trace"), "--no-register"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        r = qb7({"program", path("changed.qb7"), "-p", address, "--verify", "--trace",
                 path("net-program.trace"), "--no-register"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QStringList programmed = framesOf(path("net-program.trace"));
        QCOMPARE(programmed.mid(0, framesOf(path("direct-program.trace")).size()),
                 framesOf(path("direct-program.trace")));
        QCOMPARE(sim_->cells(), direct->cells());
        QCOMPARE(sim_->cell(200), 0xff);
    }

    // Each way the server can fail the port: the port failure's message, naming the address and
    // saying why, and no run.
    void failuresSayWhy_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("said");
        const quint16 nothing = Ser2net::freePort();
        QTest::newRow("nothing listening")
            << QStringLiteral("rfc2217://127.0.0.1:%1").arg(nothing)
            << texts::NetworkRefused.arg(QStringLiteral("127.0.0.1:%1").arg(nothing));
        QTest::newRow("no such name")
            << QStringLiteral("rfc2217://qb7-no-such-server.invalid:2217")
            << texts::NetworkHostUnknown.arg(QStringLiteral("qb7-no-such-server.invalid"));
        QTest::newRow("bad address") << QStringLiteral("rfc2217://127.0.0.1")
                                     << texts::NetworkAddressInvalid.arg("rfc2217://127.0.0.1");
    }
    void failuresSayWhy()
    {
        QFETCH(QString, address);
        QFETCH(QString, said);
        const Result r = qb7({"read", "-p", address, "-o", path("none.qb7"), "--no-register"});
        QCOMPARE(r.exitCode, 3);
        QVERIFY2(r.err.contains(texts::PortOpenFailed.arg(address, said)), qPrintable(r.err));
        QCOMPARE(sim_->frameCount(frames::Frame::AccessCode), 0);
    }

    // A server that sets another line than asked, or confirms none of it: the port is not the
    // terminal's line, and the message says which setting came back how.
    void lineSettingsNotTaken_data()
    {
        using namespace rfc2217;
        QTest::addColumn<QByteArray>("answers");
        QTest::addColumn<QString>("said");
        const QByteArray baud = answerOf(SetBaudRate, terminalBaudValue());
        const QByteArray size = answerOf(SetDataSize, bytesOf({TerminalDataBits}));
        const QByteArray stop = answerOf(SetStopSize, bytesOf({OneStopBit}));
        QTest::newRow("odd parity")
            << baud + size + answerOf(SetParity, bytesOf({2})) + stop
            << texts::NetworkLineRefused.arg(QStringLiteral("%1"), QStringLiteral("SET-PARITY 2"));
        QTest::newRow("9600 baud")
            << answerOf(SetBaudRate, bytesOf({0, 0, 0x25, 0x80})) + size
            << texts::NetworkLineRefused.arg(QStringLiteral("%1"),
                                             QStringLiteral("SET-BAUDRATE 9600"));
        QTest::newRow("parity unanswered") << baud + size + stop << texts::NetworkLineUnconfirmed;
    }
    void lineSettingsNotTaken()
    {
        QFETCH(QByteArray, answers);
        QFETCH(QString, said);
        const ScriptedServer server(answers);
        const QString address = url("rfc2217", server.port);
        const Result r = qb7({"read", "-p", address, "-o", path("none.qb7"), "--no-register"});
        QCOMPARE(r.exitCode, 3);
        const QString expected = said.arg(QStringLiteral("127.0.0.1:%1").arg(server.port));
        QVERIFY2(r.err.contains(texts::PortOpenFailed.arg(address, expected)), qPrintable(r.err));
    }

    // A server that is not RFC 2217: one that refuses the option, and a plain TCP one; each says
    // which URL to use instead.
    void notRfc2217()
    {
        const QString server = QStringLiteral("127.0.0.1:%1");
        const QString telnet = serve(Ser2net::Accepter::Telnet, "rfc2217");
        Result r = qb7({"read", "-p", telnet, "-o", path("t.qb7"), "--no-register"});
        QCOMPARE(r.exitCode, 3);
        QVERIFY2(r.err.contains(texts::NetworkOptionRefused.arg(server.arg(server_->port),
                                                                url("socket", server_->port))),
                 qPrintable(r.err));
        const QString plain = serve(Ser2net::Accepter::Socket, "rfc2217");
        r = qb7({"read", "-p", plain, "-o", path("s.qb7"), "--no-register"});
        QCOMPARE(r.exitCode, 3);
        QVERIFY2(r.err.contains(texts::NetworkTelnetUnanswered.arg(server.arg(server_->port),
                                                                   url("socket", server_->port))),
                 qPrintable(r.err));
    }

    // The server gone in the middle of a read: the port's failure with the cause, at once, and
    // no file.
    void serverStoppedMidRead()
    {
        const QString address = serve(Ser2net::Accepter::Rfc2217, "rfc2217");
        std::atomic<int> answered{0};
        const qint64 pid = server_->pid();
        sim_->setObserver([&answered, pid](const sim::FrameAnswer&) {
            if (++answered == 100) Ser2net::kill(pid);
        });
        QElapsedTimer took;
        took.start();
        const Result r = qb7({"read", "-p", address, "-o", path("half.qb7"), "--no-register"});
        sim_->setObserver({});
        server_->waitGone();
        QCOMPARE(r.exitCode, 3);
        QVERIFY2(r.err.contains(texts::SerialPortError), qPrintable(r.err));
        QVERIFY2(r.err.contains(address), qPrintable(r.err));
        QVERIFY(!QFile::exists(path("half.qb7")));
        QVERIFY2(answered.load() >= 100, qPrintable(r.err + QString::number(answered.load())));
    }

    // "Port sieciowy…" in the window: the address asked for, shown, read and programmed through,
    // and kept in the settings as a detected port is (line 1 keeps the last COMn).
    void windowReadsAndProgramsThroughTheServer()
    {
        QString settingsFile;
        {
            WindowFixture window;
            settingsFile = window.path("prog_qb7.cfg");
            QString why;
            QVERIFY2(server_->start(window.sim->slavePath(), Ser2net::Accepter::Rfc2217, why),
                     qPrintable(why));
            const QString address = url("rfc2217", server_->port);
            window.prompts().answers << [&address](QDialog& dialog) {
                auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("NetworkAddressE"));
                if (!edit) return int(QDialog::Rejected);
                edit->setText(QStringLiteral("rfc2217://no port"));
                const bool refusedBadOne = !dialog.findChild<QDialogButtonBox*>()
                                                ->button(QDialogButtonBox::Ok)
                                                ->isEnabled();
                edit->setText(address);
                return refusedBadOne ? int(QDialog::Accepted) : int(QDialog::Rejected);
            };
            auto* item = window.form.findChild<QAction*>(QStringLiteral("NetworkPortItem"));
            QVERIFY(item);
            item->trigger();
            QCOMPARE(window.form.session.ComPort1.port(), address);
            QVERIFY(item->isChecked());
            QVERIFY(window.form.windowTitle().contains(address));

            window.runWithCode(&TForm1::Odczyt1Click);
            QCOMPARE(window.prompts().messages,
                     (Messages{{texts::InformationTitle, texts::ReadDone}}));
            QCOMPARE(window.form.named<QLineEdit>(QStringLiteral("nob"))->text(),
                     QStringLiteral("1234"));
            // The server restarted with the login open: the next command connects and logs in
            // anew instead of failing on the connection that went with the old server.
            QVERIFY(window.form.session.terminalLoginOpen);
            QVERIFY2(server_->start(window.sim->slavePath(), Ser2net::Accepter::Rfc2217, why,
                                    server_->port),
                     qPrintable(why));
            window.shortTimeoutIfCodeUnanswered();
            window.runWithCode(&TForm1::Odczyt1Click);
            QCOMPARE(window.prompts().messages,
                     (Messages{{texts::InformationTitle, texts::ReadDone},
                               {texts::InformationTitle, texts::ReadDone}}));
            window.form.named<QLineEdit>(QStringLiteral("nob"))->setText(QStringLiteral("4321"));
            window.runWithCode(&TForm1::Programowanie1Click);
            QCOMPARE(window.prompts().messages.size(), 3);
            QCOMPARE((QList<int>{window.sim->cell(5), window.sim->cell(6), window.sim->cell(7),
                                 window.sim->cell(8)}),
                     (QList<int>{'4', '3', '2', '1'}));

            window.form.writeSettingsAtExit = true;
            window.dir.setAutoRemove(false); // the window writes its settings as it closes
        }
        const Settings kept = loadSettings(settingsFile);
        QDir(QFileInfo(settingsFile).path()).removeRecursively();
        QCOMPARE(kept.detectedPort, url("rfc2217", server_->port));
        QCOMPARE(kept.portName, QStringLiteral("COM1"));
    }

    // The remote terminal reached through the local one behind the server: connected, read and
    // disconnected as over a local port.
    void remoteTerminalThroughTheServer()
    {
        WindowFixture window;
        window.sim->setRemote(sampleRemote({10, 0, 0, 7}));
        TConnectForm connectForm(window.form.RemoteConnectTexts, window.form.session.link);
        window.form.ConnectForm = &connectForm;
        QString why;
        QVERIFY2(server_->start(window.sim->slavePath(), Ser2net::Accepter::Rfc2217, why),
                 qPrintable(why));
        window.form.session.ComPort1.setPort(url("rfc2217", server_->port));

        window.prompts().answers << connectTo("5678", "600700800", " 10.  0.  0.  7");
        window.form.ToolButton11Click();
        QVERIFY(window.form.session.remoteConnected);
        window.run(&TForm1::Odczyt1Click); // the remote terminal asks no code of its own
        QCOMPARE(window.prompts().messages, (Messages{{texts::InformationTitle, texts::ReadDone}}));
        QCOMPARE(window.form.named<QLineEdit>(QStringLiteral("nob"))->text(),
                 QString::fromLatin1(sim::SampleRemoteObjectNumber));
        window.form.ToolButton11Click();
        QVERIFY(!window.form.session.remoteConnected);
        window.form.ConnectForm = nullptr;
    }

    // Telnet's escaping both ways, however the server's bytes are cut: a doubled 255 is one
    // data byte, negotiations and subnegotiations are taken out, the option's answer is kept.
    void telnetBytes()
    {
        using namespace rfc2217;
        QCOMPARE(escaped(bytesOf({1, 255, 13})), bytesOf({1, 255, 255, 13}));
        const QByteArray server = bytesOf({Iac,
                                           Will,
                                           SuppressGoAheadOption,
                                           Iac,
                                           Will,
                                           EchoOption,
                                           0x31,
                                           Iac,
                                           Iac,
                                           0x0d,
                                           Iac,
                                           Do,
                                           ComPortOption,
                                           Iac,
                                           Sb,
                                           ComPortOption,
                                           SetParity + ServerAnswer,
                                           EvenParity,
                                           Iac,
                                           Se,
                                           Iac,
                                           Sb,
                                           ComPortOption,
                                           SetBaudRate + ServerAnswer,
                                           0,
                                           0,
                                           Iac,
                                           Iac,
                                           0,
                                           Iac,
                                           Se,
                                           0x2a});
        for (qsizetype cut = 1; cut <= server.size(); ++cut) {
            Decoder decoder;
            decoder.waitFor({SetParity + ServerAnswer, SetBaudRate + ServerAnswer});
            QByteArray data;
            for (qsizetype at = 0; at < server.size(); at += cut)
                data += decoder.feed(server.mid(at, cut));
            QCOMPARE(data, bytesOf({0x31, 255, 0x0d, 0x2a}));
            QCOMPARE(decoder.comPortAccepted(), std::optional<bool>(true));
            QCOMPARE(decoder.answer(), bytesOf({Iac, Dont, EchoOption}));
            QCOMPARE(decoder.commands().size(), std::size_t(2));
            QCOMPARE(decoder.commands()[1].value, bytesOf({0, 0, 255, 0}));
        }
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    const ScopedPortLister noPorts([] { return QList<DetectedPort>{}; });
    if (Ser2net::program().isEmpty()) {
        std::fprintf(stderr, "test_network skipped: Debian's ser2net is not installed "
                             "(scripts/setup.sh installs it)\n");
        return 77;
    }
    TestNetwork test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_network.moc"

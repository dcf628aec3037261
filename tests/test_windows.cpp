// Windows only: the port's names and open failures on the Win32 serial API, the start-up check of
// the code page, the test line's default and the registry's port list; with a terminal on a port
// (scripts/windows.sh maps one to the simulator), the port's waits for it.
#include <QElapsedTimer>
#include <QtTest>
#include <memory>

#include "base/Messages.h"
#include "base/win/CodePageCheck.h"
#include "link/EComPort.h"
#include "link/Frames.h"
#include "link/TComPort.h"
#include "link/win/TestLine.h"
#include "link/win/WindowsSerialPorts.h"

namespace
{

// The port a terminal answers on, and its access code, when the run has one.
constexpr const char* TerminalPortVariable = "QB7_TEST_TERMINAL_PORT";
constexpr const char* AccessCodeVariable = "QB7_ACCESS_CODE";
constexpr int WaitMs = 1000;

// The terminal's port, open, with the read time-out above; none when the run has no terminal.
std::unique_ptr<TComPort> terminalPort()
{
    const QString name = qEnvironmentVariable(TerminalPortVariable);
    if (name.isEmpty()) return nullptr;
    auto port = std::make_unique<TComPort>();
    port->setPort(name);
    port->open();
    port->setReadTimeout(WaitMs);
    return port;
}

bool sent(TComPort& port, const QByteArray& bytes)
{
    return port.write(bytes.constData(), int(bytes.size())) == int(bytes.size());
}

} // namespace

class TestWindows : public QObject
{
    Q_OBJECT

private slots:
    void portNamesAreTheSystemsOwn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("device");
        QTest::newRow("COM1") << "COM1"
                              << "\\\\.\\COM1";
        QTest::newRow("COM8") << "COM8"
                              << "\\\\.\\COM8";
        QTest::newRow("COM12") << "COM12"
                               << "\\\\.\\COM12";
        QTest::newRow("a device path") << "\\\\.\\COM3"
                                       << "\\\\.\\COM3";
    }
    void portNamesAreTheSystemsOwn()
    {
        QFETCH(QString, name);
        QFETCH(QString, device);
        QCOMPARE(TComPort::resolveDevice(name), device);
    }

    void aMissingPortFailsAsEComPortAndNamesTheDevice()
    {
        TComPort port;
        port.setPort(QStringLiteral("COM250"));
        try {
            port.open();
            QFAIL("a port that does not exist opened");
        } catch (const EComPort& e) {
            const QString expected = texts::PortOpenFailed.arg(
                QStringLiteral("COM250"), texts::NoSuchDevice.arg(QStringLiteral("\\\\.\\COM250")));
            QCOMPARE(QString::fromStdString(e.what()), expected);
        }
        QVERIFY(!port.connected());
        QVERIFY_THROWS_EXCEPTION(EComPort, port.read(nullptr, 1));
    }

    void theCodePageKeepsThePolishLetters() { QVERIFY(codePageKeepsPolishLetters()); }

    void theLineHasParityUnlessTheTestLineIsAskedFor()
    {
        QCOMPARE(testLineWithoutParity(), qgetenv(TestLineVariable) == TestLineWithoutParity);
        QCOMPARE(testLineNotice().isEmpty(), !testLineWithoutParity());
    }

    void theRegistrysPortsAreInTheOrderOfTheirNumbers()
    {
        const std::vector<QString> ports = windowsSerialPorts();
        for (std::size_t i = 1; i < ports.size(); ++i)
            QVERIFY2(ports[i - 1].mid(3).toInt() <= ports[i].mid(3).toInt(),
                     qPrintable(ports[i - 1] + u' ' + ports[i]));
    }

    void aWaitForASilentTerminalLetsTheWindowPaintAndLastsTheWholeTimeOut()
    {
        const auto port = terminalPort();
        if (!port) QSKIP("no terminal on a port (scripts/windows.sh gives one)");
        int calls = 0;
        port->setWaitHook([&calls] { ++calls; });
        QElapsedTimer waited;
        waited.start();
        char byte = 0;
        QCOMPARE(port->read(&byte, 1), 0);
        QVERIFY2(waited.elapsed() >= WaitMs, qPrintable(QString::number(waited.elapsed())));
        QVERIFY(calls > 0);
    }

    void bytesAcrossTheWaitsSlicesComeWholeAndInOrder()
    {
        const auto port = terminalPort();
        if (!port) QSKIP("no terminal on a port (scripts/windows.sh gives one)");
        int calls = 0;
        port->setWaitHook([&calls] { ++calls; });
        // The login, then cell 0 read: its value, the access code's first digit, and then its
        // status, which this terminal sends a few slices of the wait late.
        const QByteArray code = qgetenv(AccessCodeVariable);
        QVERIFY(sent(*port, code + char(frames::CR)));
        char reply[2] = {};
        QCOMPARE(port->read(reply, 1), 1);
        QCOMPARE(reply[0], char(frames::CodeAccepted));
        const QByteArray readCell0 =
            QByteArray(1, char(frames::entry(frames::Frame::ReadCell).lead)) + QByteArray(2, '\0') +
            char(frames::CR);
        QVERIFY(sent(*port, readCell0));
        QCOMPARE(port->read(reply, 2), 2);
        QCOMPARE(reply[0], char(code.at(0) - '0'));
        QCOMPARE(reply[1], char(frames::StatusAccepted));
        qInfo("the wait hook ran %d times", calls);
    }
};

QTEST_GUILESS_MAIN(TestWindows)
#include "test_windows.moc"

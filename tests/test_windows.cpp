// Windows only: the port's names and open failures on the Win32 serial API, the start-up check of
// the code page, the test line's default and the registry's port list.
#include <QtTest>

#include "app/win/WindowsSerialPorts.h"
#include "base/Messages.h"
#include "base/win/CodePageCheck.h"
#include "link/EComPort.h"
#include "link/TComPort.h"
#include "link/win/TestLine.h"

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
};

QTEST_GUILESS_MAIN(TestWindows)
#include "test_windows.moc"

// Serial adapters: the ports the system reports in the port menu and in qb7 ports, a detected
// port remembered across a restart, the first start, and what the status bar says when a port
// will not open, when the terminal is silent or refuses the code, and while the program waits.
#include <QtTest>

#include <QActionGroup>
#include <QApplication>
#include <QSerialPortInfo>
#include <QStatusBar>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include "AppTestMain.h"
#include "WindowFixture.h"
#include "base/Messages.h"
#include "cli/PortsListing.h"
#include "link/DetectedPorts.h"
#include "link/EComPort.h"
#include "link/PortChoice.h"
#include "link/PortDiagnosis.h"
#include "terminal/SettingsFile.h"

Q_DECLARE_METATYPE(QList<DetectedPort>)

namespace
{

const QString UsbById =
    QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
const DetectedPort Usb{QStringLiteral("/dev/ttyUSB0"), UsbById, QStringLiteral("FT232R USB UART"),
                       QStringLiteral("FTDI"), QStringLiteral("A50285BI")};
const DetectedPort Acm{QStringLiteral("/dev/ttyACM0"), {}, QStringLiteral("CDC ACM"), {}, {}};
const DetectedPort BuiltIn{QStringLiteral("/dev/ttyS0"), {}, {}, {}, {}};

QString statusOf(const TForm1& form)
{
    return form.named<QStatusBar>(QStringLiteral("StatusBar1"))->currentMessage();
}

// The six lines of the file, as a reader that knows only six reads them.
QByteArray firstSixLines(const QByteArray& file)
{
    return file.split('\n').mid(0, 6).join('\n');
}

QString processName()
{
    QFile comm(QStringLiteral("/proc/self/comm"));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed()
                                          : QString();
}

} // namespace

class TestPorts : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    QString settingsPath() const { return dir_.filePath(QString::fromLatin1(SettingsFileName)); }

private slots:
    void init() { QFile::remove(settingsPath()); }

    // Without a test's list the program sees what QSerialPortInfo reports, each port with the
    // by-id link that points to it, if any.
    void systemPortsAreQSerialPortInfos()
    {
        QStringList reported;
        for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
            reported << info.systemLocation();
        QStringList listed;
        for (const DetectedPort& port : systemPorts()) {
            listed << port.device;
            if (!port.byId.isEmpty())
                QCOMPARE(QFileInfo(port.byId).canonicalFilePath(),
                         QFileInfo(port.device).canonicalFilePath());
        }
        QCOMPARE(listed, reported);
    }

    // What a name given by the user opens: COMn and paths as they are, a detected port's short
    // names as its stable name.
    void portFromName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("port");
        QTest::newRow("COMn") << "COM3"
                              << "COM3";
        QTest::newRow("device path") << "/dev/ttyUSB0"
                                     << "/dev/ttyUSB0";
        QTest::newRow("stable name") << UsbById << UsbById;
        QTest::newRow("device's name") << "ttyUSB0" << UsbById;
        QTest::newRow("by-id name") << "usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0" << UsbById;
        QTest::newRow("ACM, no by-id") << "ttyACM0"
                                       << "/dev/ttyACM0";
        QTest::newRow("unknown") << "qb7-nothing"
                                 << "qb7-nothing";
    }

    void portFromName()
    {
        const ScopedPortLister ports([] { return QList<DetectedPort>{Usb, Acm}; });
        QFETCH(QString, name);
        QTEST(::portFromName(name), "port");
    }

    // Line 8 holds a detected port; line 1 keeps a COMn, so that the six lines read as before.
    void settingsEighthLine_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("standard code")
            << "24680"
            << QByteArray("COM2\nS\n1\n1234\n600100200\n10.0.0.1\n24680\n") + UsbById.toLatin1();
        QTest::newRow("own code") << "13579"
                                  << QByteArray("COM2\nS\n1\n1234\n600100200\n10.0.0.1\n13579\n") +
                                         UsbById.toLatin1();
    }

    void settingsEighthLine()
    {
        QFETCH(QString, code);
        Settings s;
        s.portName = QStringLiteral("COM2");
        s.modemIndex = 1;
        s.perRowView = true;
        s.remoteTexts = {QStringLiteral("1234"), QStringLiteral("600100200"),
                         QStringLiteral("10.0.0.1")};
        s.installerCode = code;
        s.detectedPort = UsbById;
        const QByteArray bytes = formatSettings(s);
        QTEST(bytes, "bytes");
        const Settings back = parseSettings(bytes);
        QCOMPARE(back.detectedPort, UsbById);
        QCOMPARE(back.installerCode, code);

        // A reader of six lines sees what it saw before the port was remembered.
        Settings without = s;
        without.detectedPort.clear();
        without.installerCode = QString::fromLatin1(StandardInstallerCode);
        const Settings six = parseSettings(firstSixLines(bytes));
        QCOMPARE(firstSixLines(bytes), formatSettings(without));
        QCOMPARE(six.portName, QString("COM2"));
        QCOMPARE(six.modemIndex, 1);
        QVERIFY(six.perRowView);
        QCOMPARE(six.remoteTexts, s.remoteTexts);
        QVERIFY(six.detectedPort.isEmpty());
    }

    // The menu: each COMn with the device it opens, then the ports the system reports now.
    void menuListsDetectedPorts()
    {
        QList<DetectedPort> present{Usb, Acm};
        const ScopedPortLister ports([&present] { return present; });
        TForm1 form(settingsPath());
        // COM1 and COM2 lead where this test says; one has no device behind it.
        QTemporaryDir folder;
        writeFile(folder.filePath("adapter"), {});
        QVERIFY(QFile::link(folder.filePath("adapter"), folder.filePath("COM1")));
        QVERIFY(QFile::link(folder.filePath("gone"), folder.filePath("COM2")));
        TComPort::setStartFolder(folder.path());
        form.refreshPortMenu();
        TComPort::setStartFolder(QDir::currentPath());
        QCOMPARE(form.portMenuItem(1)->text(), "COM1\t" + folder.filePath("adapter"));
        QCOMPARE(form.portMenuItem(2)->text(),
                 "COM2\t" + folder.filePath("gone") + " (brak urządzenia)");
        QVERIFY(form.portMenuItem(8)->text().startsWith("COM8\t/dev/ttyS7"));
        QCOMPARE(form.portMenuItem(1)->statusTip(),
                 "Port COM1: urządzenie " + folder.filePath("adapter"));
        QStringList shown;
        for (const QAction* item : form.detectedPortItems())
            shown << item->text();
        QCOMPARE(shown, (QStringList{"/dev/ttyUSB0 – FT232R USB UART, FTDI, nr ser. A50285BI",
                                     "/dev/ttyACM0 – CDC ACM"}));
        QCOMPARE(form.detectedPortItems()[0]->statusTip(), UsbById);

        present = {};
        form.refreshPortMenu(); // refreshed each time it opens
        QCOMPARE(form.detectedPortItems().size(), 1);
        QCOMPARE(form.detectedPortItems()[0]->text(), texts::NoDetectedPorts);
        QVERIFY(!form.detectedPortItems()[0]->isEnabled());
    }

    // A detected port chosen, remembered by its stable name through the settings file, and found
    // again when the adapter comes back as another device.
    void detectedChoiceAcrossARestart()
    {
        QList<DetectedPort> present{Usb, Acm};
        const ScopedPortLister ports([&present] { return present; });
        {
            TForm1 form(settingsPath());
            form.COMn1Click(3);
            form.refreshPortMenu();
            form.session.terminalLoginOpen = true;
            form.detectedPortItems()[0]->trigger();
            QCOMPARE(form.session.ComPort1.port(), UsbById);
            QVERIFY(!form.session.terminalLoginOpen);
            QVERIFY(form.detectedPortItems()[0]->isChecked());
            QVERIFY(!form.portMenuItem(3)->isChecked());
            QCOMPARE(form.windowTitle(), ports::caption(UsbById)); // no such link on this machine
            QCOMPARE(statusOf(form),
                     "Port usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0: urządzenie " + UsbById);
        }
        QCOMPARE(fileBytes(settingsPath()),
                 QByteArray("COM3\nE\n0\n\n\n\n24680\n") + UsbById.toLatin1());

        // Plugged into another socket: another device, the same stable name.
        present = {{QStringLiteral("/dev/ttyUSB1"), UsbById, Usb.description, Usb.manufacturer,
                    Usb.serialNumber}};
        {
            TForm1 form(settingsPath());
            QCOMPARE(form.session.ComPort1.port(), UsbById);
            form.refreshPortMenu();
            QVERIFY(form.detectedPortItems()[0]->isChecked());
            QVERIFY(form.detectedPortItems()[0]->text().startsWith("/dev/ttyUSB1"));
            form.COMn1Click(2); // a COMn again: line 8 goes
        }
        QCOMPARE(fileBytes(settingsPath()), QByteArray("COM2\nE\n0\n\n\n"));

        // A file without the new line still opens here.
        writeFile(settingsPath(), "COM4\nS\n0\n\n\n");
        TForm1 form(settingsPath());
        QCOMPARE(form.session.ComPort1.port(), QString("COM4"));
    }

    // The system lists COM ports by those names too (Windows lists every port so): a listed
    // COM1..COM8 is the menu's own, so line 1, which a reader of six lines opens, names it.
    void listedComIsTheMenusOwn_data()
    {
        QTest::addColumn<QByteArray>("before"); // the settings file at start; empty: none
        QTest::addColumn<QString>("chosen");    // the listed port picked; empty: none
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("checkedCom"); // the menu's COMn that carries the mark; 0: the list's
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("COM3 picked from the list") << QByteArray() << "COM3"
                                                   << "COM3" << 3 << QByteArray("COM3\nE\n0\n\n\n");
        QTest::newRow("COM9, beyond the menu, stays on line 8")
            << QByteArray() << "COM9"
            << "COM9" << 0 << QByteArray("COM1\nE\n0\n\n\n\n24680\nCOM9");
        QTest::newRow("a file with COM3 on line 8")
            << QByteArray("COM1\nE\n0\n\n\n\n24680\nCOM3") << QString() << "COM3" << 3
            << QByteArray("COM3\nE\n0\n\n\n");
    }

    void listedComIsTheMenusOwn()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, chosen);
        QFETCH(QString, port);
        QFETCH(int, checkedCom);
        if (!before.isEmpty()) writeFile(settingsPath(), before);
        QList<DetectedPort> present;
        for (const char* name : {"COM1", "COM3", "COM9"})
            present << DetectedPort{QString::fromLatin1(name), {}, {}, {}, {}};
        const ScopedPortLister ports([&present] { return present; });
        {
            TForm1 form(settingsPath());
            form.refreshPortMenu();
            for (QAction* item : form.detectedPortItems())
                if (!chosen.isEmpty() && item->data().toString() == chosen) item->trigger();
            form.refreshPortMenu(); // the mark stays where the choice put it
            QCOMPARE(form.session.ComPort1.port(), port);
            QCOMPARE(form.windowTitle(), ports::caption(ports::captionName(port)));
            for (int com = ports::First; com <= ports::Last; ++com)
                QCOMPARE(form.portMenuItem(com)->isChecked(), com == checkedCom);
            for (const QAction* item : form.detectedPortItems())
                QCOMPARE(item->isChecked(), checkedCom == 0 && item->data().toString() == port);
        }
        QTEST(fileBytes(settingsPath()), "after");
        QCOMPARE(parseSettings(firstSixLines(fileBytes(settingsPath()))).portName,
                 checkedCom ? port : QStringLiteral("COM1"));
    }

    // With no settings file and nothing behind COM1 the one adapter is taken; several are named.
    void firstStart_data()
    {
        QTest::addColumn<QList<DetectedPort>>("present");
        QTest::addColumn<bool>("settingsFile");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("status");
        const QString com1 = QStringLiteral("Port COM1: urządzenie /dev/ttyS0");
        QTest::newRow("USB adapter with a by-id name")
            << QList<DetectedPort>{Usb} << false << UsbById
            << "Nie ma urządzenia dla COM1; wybrano jedyną wykrytą przejściówkę: /dev/ttyUSB0 – "
               "FT232R USB UART, FTDI, nr ser. A50285BI";
        QTest::newRow("ACM device")
            << QList<DetectedPort>{Acm} << false << "/dev/ttyACM0"
            << "Nie ma urządzenia dla COM1; wybrano jedyną wykrytą przejściówkę: /dev/ttyACM0 – "
               "CDC ACM";
        QTest::newRow("none") << QList<DetectedPort>{} << false << "COM1" << com1;
        QTest::newRow("two") << QList<DetectedPort>{Usb, Acm} << false << "COM1"
                             << "Nie ma urządzenia dla COM1; wykryto przejściówek: 2 – wybierz "
                                "jedną w menu Ustawienia";
        QTest::newRow("COM1 has its port")
            << QList<DetectedPort>{BuiltIn, Usb} << false << "COM1" << com1;
        QTest::newRow("settings file") << QList<DetectedPort>{Usb} << true << "COM2"
                                       << "Port COM2: urządzenie /dev/ttyS1";
    }

    void firstStart()
    {
        QFETCH(QList<DetectedPort>, present);
        QFETCH(bool, settingsFile);
        if (settingsFile) writeFile(settingsPath(), "COM2\nE\n0\n\n\n");
        const ScopedPortLister ports([&present] { return present; });
        TForm1 form(settingsPath());
        // The ports are looked for once the window has been painted, not before it shows.
        QCOMPARE(form.session.ComPort1.port(),
                 settingsFile ? QStringLiteral("COM2") : QStringLiteral("COM1"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QFETCH(QString, status);
        QTRY_COMPARE(statusOf(form), status);
        QTEST(form.session.ComPort1.port(), "port");
    }

    // The box says what it always said and, beneath, the device and what happened; the status
    // bar keeps that past the tips of the tool bar, until the next command. No code is asked of
    // a port that will not open.
    void openFailureNamesDeviceAndCause()
    {
        WindowFixture fx;
        const QString missing = QStringLiteral("/dev/qb7-no-such-port");
        const QString cause =
            QString("Nie można otworzyć portu %1: brak urządzenia %1").arg(missing);
        fx.form.session.ComPort1.setPort(missing);
        fx.run(&TForm1::Odczyt1Click);
        QCOMPARE(fx.prompts().dialogsShown, 0);
        QCOMPARE(fx.prompts().messages, (Messages{{"Błąd", "Błąd połączenia RS"}}));
        QCOMPARE(fx.prompts().causes, QStringList{cause});
        QCOMPARE(statusOf(fx.form), cause);
        for (const QString& tip : {QStringLiteral("Odczytaj terminal"), QString()}) {
            QStatusTipEvent hover(tip); // the pointer over a button, then away from it
            QCoreApplication::sendEvent(&fx.form, &hover);
            QCOMPARE(statusOf(fx.form), tip.isEmpty() ? cause : tip);
        }
        fx.run(&TForm1::Programowanie1Click); // the next command speaks for itself
        QCOMPARE(fx.prompts().causes, (QStringList{cause, cause}));
        fx.form.findChild<QAction*>(QStringLiteral("Otwrz1"))->trigger(); // and is cancelled
        QStatusTipEvent away{QString()};
        QCoreApplication::sendEvent(&fx.form, &away);
        QVERIFY(statusOf(fx.form).isEmpty());
        fx.prompts().messages.clear();

        // Busy: another program (here a port of this process) holds the device.
        const QString device = fx.sim->slavePath();
        TComPort holder;
        holder.setPort(device);
        holder.open();
        fx.attach(*fx.sim);
        fx.run(&TForm1::Odczyt1Click);
        QCOMPARE(fx.prompts().messages, (Messages{{"Błąd", "Błąd połączenia RS"}}));
        QCOMPARE(statusOf(fx.form),
                 QString("Nie można otworzyć portu %1: %1 jest zajęty przez program %2 (PID %3)")
                     .arg(device, processName())
                     .arg(QCoreApplication::applicationPid()));
        holder.close();
        fx.runWithCode(&TForm1::Odczyt1Click); // free again: the read goes through
        QCOMPARE(fx.prompts().messages.last().second, texts::ReadDone);
    }

    // A port that goes away in the middle of a read names the port chosen and the device it
    // opened.
    void portGoneNamesTheDevice()
    {
        WindowFixture fx;
        QTemporaryDir folder;
        QVERIFY(QFile::link(fx.sim->slavePath(), folder.filePath("COM2")));
        TComPort::setStartFolder(folder.path());
        fx.form.COMn1Click(2);
        sim::Faults faults;
        faults.hangUpAfterFrames = 3;
        fx.sim->setFaults(faults);
        fx.runWithCode(&TForm1::Odczyt1Click);
        TComPort::setStartFolder(QDir::currentPath());
        QCOMPARE(fx.prompts().messages, (Messages{{"Błąd", "Błąd połączenia RS"}}));
        const QString status = statusOf(fx.form);
        QVERIFY2(status.startsWith(QString("read COM2 (%1): ").arg(fx.sim->slavePath())),
                 qPrintable(status));
    }

    // A device node the user may not open: which group to join, or that only the administrator
    // can help (the group has no access, or is root's).
    void permissionFailure_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("advice");
        QTest::newRow("group may open") << 0060 << "dodaj użytkownika do grupy";
        QTest::newRow("nobody may open") << 0000 << "dostęp do urządzenia może nadać administrator";
    }

    void permissionFailure()
    {
        if (::geteuid() == 0) QSKIP("root opens any device node");
        QFETCH(int, mode);
        QTemporaryDir folder;
        const QString node = folder.filePath(QStringLiteral("ttyQB7"));
        writeFile(node, {});
        QVERIFY(::chmod(QFile::encodeName(node).constData(), mode_t(mode)) == 0);
        TComPort port;
        port.setPort(node);
        try {
            port.open();
            QFAIL("the port opened");
        } catch (const EComPort& e) {
            const QString text = QString::fromUtf8(e.what());
            QVERIFY2(text.contains(QStringLiteral("brak uprawnień do ") + node), qPrintable(text));
            QFETCH(QString, advice);
            QVERIFY2(text.contains(advice), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("zajęty")), qPrintable(text));
        }
    }

    // The terminal said nothing at all, or answered but did not take the code.
    void loginFailureNamesDeviceAndCause_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("status");
        QTest::newRow("silent") << true << QString::fromLatin1(sim::SampleAccessCode)
                                << "Terminal na %1 nie odpowiada (nie przysłał ani jednego "
                                   "bajtu): sprawdź zasilanie, kabel i port";
        QTest::newRow("code refused") << false << "11111"
                                      << "Terminal na %1 odpowiada, ale nie przyjął kodu dostępu";
    }

    void loginFailureNamesDeviceAndCause()
    {
        QFETCH(bool, silent);
        QFETCH(QString, code);
        WindowFixture fx;
        sim::Faults faults;
        faults.silent = silent;
        fx.sim->setFaults(faults);
        if (silent) fx.setReadTimeout(ShortTimeoutMs);
        fx.prompts().answers << typeCode(code);
        fx.run(&TForm1::Odczyt1Click);
        QCOMPARE(fx.prompts().messages,
                 (Messages{{"Błąd", "Brak komunikacji z terminalem lub błędny kod   "}}));
        QFETCH(QString, status);
        QCOMPARE(statusOf(fx.form), status.arg(fx.sim->slavePath()));
        QVERIFY(!QApplication::overrideCursor());
    }

    // While the program waits for the terminal (the login, the version, a remote connect and
    // disconnect) the status bar says so and the cursor is the wait cursor; while the cells move,
    // and afterwards, neither.
    void connectingState()
    {
        WindowFixture fx;
        fx.sim->setRemote(sampleRemote({10, 0, 0, 7}));
        TConnectForm connectForm(fx.form.RemoteConnectTexts, fx.form.session.link);
        fx.form.ConnectForm = &connectForm;
        QList<QPair<frames::Frame, QString>> seen;
        fx.form.session.link.setExchangeObserver([&](const ExchangeRecord& done) {
            const QCursor* cursor = QApplication::overrideCursor();
            const bool waiting = cursor && cursor->shape() == Qt::WaitCursor;
            const QString status = statusOf(fx.form);
            if (done.frame != frames::Frame::ReadCell || seen.isEmpty() ||
                seen.last().first != frames::Frame::ReadCell)
                seen.append({done.frame, waiting ? status : QString()});
        });
        fx.runWithCode(&TForm1::Odczyt1Click);
        QCOMPARE(fx.prompts().messages.last().second, texts::ReadDone);
        QVERIFY(!QApplication::overrideCursor());
        fx.prompts().answers << connectTo("5678", "600700800", " 10.  0.  0.  7");
        fx.form.ToolButton11Click();
        QVERIFY(fx.form.session.remoteConnected);
        fx.form.ToolButton11Click();
        QVERIFY(!fx.form.session.remoteConnected);
        fx.form.session.link.setExchangeObserver({}); // the window's end of login is not watched
        fx.form.ConnectForm = nullptr;

        const QString connecting =
            QStringLiteral("Łączenie z terminalem (%1)…").arg(fx.sim->slavePath());
        using frames::Frame;
        const QList<QPair<Frame, QString>> expected{{Frame::AccessCode, connecting},
                                                    {Frame::ReadCell, {}},
                                                    {Frame::Version, connecting},
                                                    {Frame::RemoteConnect, connecting},
                                                    {Frame::RemoteDisconnect, connecting}};
        QCOMPARE(seen, expected);
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(statusOf(fx.form) != connecting);
    }

    // qb7 ports: each detected port with its description, maker, serial number and stable name,
    // then what COM1..COM8 open.
    void portsListing()
    {
        QTemporaryDir folder;
        QVERIFY(QFile::link(folder.filePath("gone"), folder.filePath("COM2")));
        writeFile(folder.filePath("adapter"), {});
        QVERIFY(QFile::link(folder.filePath("adapter"), folder.filePath("COM3")));
        TComPort::setStartFolder(folder.path());
        const QStringList lines = ::portsListing({Usb, Acm}, folder.path());
        TComPort::setStartFolder(QDir::currentPath());
        QCOMPARE(lines.mid(0, 3),
                 (QStringList{"Detected serial ports:",
                              "  /dev/ttyUSB0\n    description:   FT232R USB UART\n"
                              "    manufacturer:  FTDI\n    serial number: A50285BI\n"
                              "    stable name:   " +
                                  UsbById,
                              "  /dev/ttyACM0\n    description:   CDC ACM\n    manufacturer:  \n"
                              "    serial number: \n    stable name:   /dev/ttyACM0"}));
        QCOMPARE(lines[3], QString("COM1..COM8 (COMn links in %1):").arg(folder.path()));
        QCOMPARE(lines.size(), 4 + 8);
        QVERIFY(lines[4].startsWith("  COM1  /dev/ttyS0"));
        QCOMPARE(lines[5], QString("  COM2  %1  (no such device)").arg(folder.filePath("gone")));
        QCOMPARE(lines[6], QString("  COM3  %1").arg(folder.filePath("adapter")));
        QCOMPARE(::portsListing({}, folder.path())[0], QString("No serial ports detected."));
    }
};

QB7_APP_TEST_MAIN(TestPorts)
#include "test_ports.moc"

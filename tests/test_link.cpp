// The serial link against the simulated terminal over a real pseudo-terminal, and the
// simulated terminal's own protocol.
#include <QtTest>

#include <memory>

#include <termios.h>
#include <unistd.h>

#include "SessionFixture.h"
#include "base/CellText.h"
#include "image/CellPort.h"
#include "image/Codecs.h"
#include "image/ConfigImage.h"
#include "link/EComPort.h"
#include "link/TComPort.h"
#include "link/TerminalLink.h"
#include "sim/SampleConfig.h"
#include "sim/TerminalSimulator.h"

using frames::Frame;

namespace
{

constexpr int ImageFill = 0xA5;

enum { Refused, Silent, Garbage }; // how the terminal fails an exchange

// The protocol table's terminal: code 24680, a remote one at object 5678 whose address
// begins with 13, so that the connect frame carries a CR where a code would end.
constexpr char ConnectFrame[] = "39 35363738 0D010203 363030373030383030 20 00 0D";

sim::SimTerminal protocolTerminal(const QString& code)
{
    sim::Unit local;
    for (int i = 0; i < code.size(); ++i)
        local.cells[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(code[i].digitValue());
    local.cells[13] = 0x42;
    local.version = "QB7v2";
    sim::SimTerminal terminal(local);
    sim::RemoteTerminal remote;
    remote.unit.cells[13] = 0x99;
    remote.objectNumber = "5678";
    remote.phone = "600700800";
    remote.ip = {13, 1, 2, 3};
    terminal.remote() = remote;
    return terminal;
}

// Feeds a script of hex bytes ("idle": the line goes quiet); returns every reply byte.
QByteArray play(sim::SimTerminal& terminal, const QString& script)
{
    QByteArray replies;
    auto collect = [&replies](const std::optional<sim::FrameAnswer>& exchange) {
        if (!exchange) return;
        for (std::uint8_t byte : exchange->replyBytes())
            replies.append(static_cast<char>(byte));
    };
    for (const QString& token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (token == QLatin1String("idle")) {
            collect(terminal.lineIdle());
            continue;
        }
        for (char byte : QByteArray::fromHex(token.toLatin1()))
            collect(terminal.feed(static_cast<std::uint8_t>(byte)));
    }
    return replies;
}

} // namespace

class TestLink : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> fx_;
    sim::TerminalSimulator* sim_ = nullptr;
    TComPort* port_ = nullptr;

    TerminalLink& link() { return fx_->session.link; }
    TerminalPort& cells() { return fx_->cells; }

private slots:
    // Every test starts logged in to a fresh simulated terminal holding the sample, with an
    // image filled with a value that no reply below carries, so a stored reply shows.
    void init()
    {
        fx_ = std::make_unique<SessionFixture>();
        sim_ = &fx_->sim;
        port_ = &fx_->session.ComPort1;
        fx_->logIn();
        fx_->image.fill(ImageFill);
    }

    void cleanup() { fx_.reset(); }

    // A pseudo-terminal takes any settings, so read them back from its other side: a terminal
    // on a wrong parity or speed would answer nothing. Linux keeps no parity on a
    // pseudo-terminal, so the parity and stop bits are those the port was opened with.
    void lineSettings()
    {
        const QSerialPort& serial = port_->serialPort();
        QCOMPARE(serial.parity(), QSerialPort::EvenParity);
        QCOMPARE(serial.stopBits(), QSerialPort::OneStop);
        QCOMPARE(serial.dataBits(), QSerialPort::Data8);
        QCOMPARE(serial.baudRate(), 19200);
        QCOMPARE(serial.flowControl(), QSerialPort::NoFlowControl);
        termios line{};
        QCOMPARE(tcgetattr(sim_->masterFd(), &line), 0);
        QCOMPARE(cfgetispeed(&line), speed_t(B19200));
        QCOMPARE(cfgetospeed(&line), speed_t(B19200));
        QCOMPARE(line.c_cflag & CSIZE, tcflag_t(CS8));
        QVERIFY(!(line.c_cflag & CSTOPB));
        QVERIFY(!(line.c_cflag & CRTSCTS));
        QVERIFY(!(line.c_iflag & (IXON | IXOFF)));
    }

    void bytesOnTheWire_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("read cell 677") << false << 677 << 0 << QByteArray("3102A50D");
        QTest::newRow("write 7F to cell 5") << true << 5 << 0x7F << QByteArray("3200057F0D");
    }

    void bytesOnTheWire()
    {
        QFETCH(bool, write);
        QFETCH(int, address);
        QFETCH(int, value);
        QFETCH(QByteArray, wire);
        QVERIFY((write ? cells().write(address, value) : cells().read(address)) >= 0);
        QCOMPARE(sim_->received().toHex().toUpper(), wire);
    }

    void acceptedReadStoresIntoImage()
    {
        sim_->setCell(677, 0x2A);
        QCOMPARE(cells().read(677), 0x2A);
        QCOMPARE(fx_->image.cell(677), 0x2A);
    }

    void acceptedWriteLeavesImageUnchanged()
    {
        QCOMPARE(cells().write(5, 0x7F), 0);
        QCOMPARE(sim_->cell(5), 0x7F);
        QCOMPARE(fx_->image.cell(5), ImageFill);
    }

    // A terminal's port keeps what it reads in its own image and what it writes out of it, and
    // tells its observer only of the accesses that succeeded.
    void terminalPort()
    {
        ConfigImage image;
        image.fill(ImageFill);
        TerminalPort port(link(), image);
        QList<QPair<int, bool>> told;
        port.setObserver([&told](int address, bool write) { told.append({address, write}); });
        sim::Faults faults;
        faults.refusedCells = {6};
        sim_->setFaults(faults);
        sim_->setCell(677, 0x2A);
        QCOMPARE(port.read(677), 0x2A);
        QCOMPARE(image.cell(677), 0x2A);
        QCOMPARE(port.write(5, 0x17F), 0);
        QCOMPARE(sim_->cell(5), 0x7F);
        QCOMPARE(image.cell(5), ImageFill);
        QCOMPARE(port.read(6), -2);
        QCOMPARE(port.write(6, 1), -2);
        QCOMPARE(image.cell(6), ImageFill);
        QCOMPARE(told, (QList<QPair<int, bool>>{{677, false}, {5, true}}));
        sim_->clearReceived();
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)port.read(1024));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)port.write(-1, 0));
        QVERIFY(sim_->received().isEmpty());
    }

    void failedExchanges_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("result");
        QTest::newRow("read refused") << false << int(Refused) << -2;
        QTest::newRow("write refused") << true << int(Refused) << -2;
        QTest::newRow("read unanswered") << false << int(Silent) << -1;
        QTest::newRow("write unanswered") << true << int(Silent) << -1;
        QTest::newRow("read answered with junk") << false << int(Garbage) << -1;
        QTest::newRow("write answered with junk") << true << int(Garbage) << -1;
    }

    // A failed exchange stores nothing: the image keeps its fill, the terminal its cell.
    void failedExchanges()
    {
        QFETCH(bool, write);
        QFETCH(int, fault);
        QFETCH(int, result);
        sim::Faults faults;
        faults.refusedCells = {5};
        faults.silent = fault == Silent;
        faults.garbage = fault == Garbage;
        sim_->setFaults(faults);
        if (fault == Silent) fx_->shortTimeouts(); // replies that come keep the full time-out
        const int before = sim_->cell(5);
        QCOMPARE(write ? cells().write(5, 0x7F) : cells().read(5), result);
        QCOMPARE(sim_->cell(5), before);
        QCOMPARE(fx_->image.cell(5), ImageFill);
    }

    // The codecs stop at the first failing cell and hand out nothing half-read.
    void codecsStopAtARefusedCell()
    {
        sim::Faults faults;
        faults.refusedCells = {6};
        sim_->setFaults(faults);
        QCOMPARE(readAsciiNumber(cells(), 5, 4), -1);
        QCOMPARE(readDigitNumber(cells(), 5, 4), -1);
        QString text = QStringLiteral("kept");
        QCOMPARE(readFixedText(cells(), 5, text, 4), -1);
        QCOMPARE(readTerminatedText(cells(), 5, 4, text, 0xFF), -1);
        QCOMPARE(text, QStringLiteral("kept"));
        QCOMPARE(readIpAddress(cells(), 4), std::nullopt);
        sim_->clearReceived();
        QCOMPARE(writeAsciiNumber(cells(), QStringLiteral("1234"), 5, 4), -1);
        QCOMPARE(writeDigitNumber(cells(), QStringLiteral("1234"), 5, 4), -1);
        QCOMPARE(writeFixedText(cells(), 5, QStringLiteral("abcd"), 4), -1);
        QCOMPARE(writeIpAddress(cells(), QStringLiteral("  1.  2.  3.  4"), 4), -1);
        QCOMPARE(writeCompactText(cells(), 5, QStringLiteral("abcd"), 0xFF), -1);
        // Each writer gave up at cell 6: no frame for cell 7 went out.
        QVERIFY(!sim_->received().contains(QByteArray("2\x00\x07", 3)));
    }

    void lateStatusBecomesNextValue()
    {
        // The terminal's side of the line is played by hand, so that the status comes only once
        // the read has given up, however loaded the machine: the value is on the line before the
        // frame, the terminal takes the frame and says nothing, and the status follows later.
        const char value = static_cast<char>(sim_->cell(677));
        QCOMPARE(::write(sim_->masterFd(), &value, 1), 1);
        sim::Faults faults;
        faults.silent = true;
        sim_->setFaults(faults);
        fx_->shortTimeouts();
        int got = -1;
        QCOMPARE(link().readCellExchange(677, got), -1);
        QCOMPARE(got, sim_->cell(677));

        const char late = static_cast<char>(frames::StatusAccepted);
        QCOMPARE(::write(sim_->masterFd(), &late, 1), 1);
        sim_->setFaults({});
        fx_->patientTimeouts();
        QCOMPARE(link().readCellExchange(5, got), int(sim_->cell(5)));
        QCOMPARE(got, int(frames::StatusAccepted));
    }

    // The fixed pause after a cell frame is really waited over a real line (the other terminal
    // tests count it instead): a run of exchanges takes at least their pauses.
    void cellFramesWaitTheirPause()
    {
        link().setPauseHook({});
        constexpr int Frames = 20;
        const int pauseMs = frames::entry(Frame::ReadCell).pauseMs;
        QVERIFY(pauseMs > 0);
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < Frames; ++i)
            QVERIFY(cells().read(5) >= 0);
        QVERIFY2(clock.nsecsElapsed() >= qint64(Frames) * pauseMs * 1'000'000,
                 qPrintable(QString::number(clock.elapsed())));
    }

    void hangUpRaisesAndClosesThePort()
    {
        sim::Faults faults;
        faults.hangUpAfterFrames = 1;
        sim_->setFaults(faults);
        QVERIFY(cells().read(5) >= 0);
        QVERIFY_THROWS_EXCEPTION(EComPort, (void)cells().read(6));
        QVERIFY(sim_->hungUp());
        QVERIFY(!port_->connected());
    }

    void missingPortRaisesOnOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("device path") << QStringLiteral("/dev/does-not-exist");
        QTest::newRow("COM8 linked to nothing") << QStringLiteral("COM8");
    }

    void missingPortRaisesOnOpen()
    {
        QFETCH(QString, name);
        QTemporaryDir folder;
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("gone")),
                            folder.filePath(QStringLiteral("COM8"))));
        TComPort::setStartFolder(folder.path());
        TComPort port;
        port.setPort(name);
        QVERIFY_THROWS_EXCEPTION(EComPort, link().open(port));
        QVERIFY(!port.connected());
        TComPort::setStartFolder(QDir::currentPath());
    }

    // Bytes that a tty would translate, swallow or double, in values and in addresses.
    void awkwardBytesRoundTrip_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("value");
        QTest::newRow("FF") << 5 << 0xFF;
        QTest::newRow("CR") << 5 << 0x0D;
        QTest::newRow("LF") << 5 << 0x0A;
        QTest::newRow("XON in cell 13") << 13 << 0x11;
        QTest::newRow("XOFF in cell 0x30D") << 0x30D << 0x13;
        QTest::newRow("NUL in cell 0x2FF") << 0x2FF << 0x00;
        QTest::newRow("DEL in cell 0x37F") << 0x37F << 0x7F;
    }

    void awkwardBytesRoundTrip()
    {
        QFETCH(int, address);
        QFETCH(int, value);
        QCOMPARE(cells().write(address, value), 0);
        QCOMPARE(sim_->cell(address), value);
        QCOMPARE(cells().read(address), value);
        QCOMPARE(fx_->image.cell(address), value);
    }

    void sampleReadsBackThroughTheCodecs()
    {
        const sim::Cells sample = sim::sampleCells();
        ConfigImage image;
        QVERIFY(image.replace(
            QByteArray(reinterpret_cast<const char*>(sample.data()), int(sample.size()))));
        ImagePort port(image);
        QCOMPARE(readDigitNumber(port, cellmap::object::InstallerCode.start, 5), 24680);
        QCOMPARE(readAsciiNumber(port, cellmap::object::ObjectNumber.start, 4), 1234);
        QString text;
        QCOMPARE(
            readTerminatedText(port, cellmap::rows::AlarmTexts, cellmap::rows::TextLength, text, 0),
            0);
        QCOMPARE(text.trimmed(), QStringLiteral("Włamanie - wejście główne"));
        QCOMPARE(readIpAddress(port, cellmap::gprs::BaseIp), QStringLiteral("91.200.10.5"));
    }

    void protocol_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QByteArray>("replies");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("relaying");
        const QString code = QStringLiteral("32343638300D");
        const QString connect = QString::fromLatin1(ConnectFrame);
        auto row = [](const char* name) -> QTestData& {
            return QTest::newRow(name) << QStringLiteral("24680");
        };

        row("code accepted") << code << QByteArray("2A") << true << false;
        row("code refused") << "31313131310D" << QByteArray("21") << false << false;
        row("recovery") << "300D" << QByteArray("24") << false << false;
        row("stray CR before a code") << "0D " + code << QByteArray("2A") << true << false;
        QTest::newRow("code beginning with 0")
            << "01234"
            << "30313233340D" << QByteArray("2A") << true << false;
        QTest::newRow("code beginning with 9 settles on a quiet line")
            << "91234"
            << "39313233340D idle" << QByteArray("2A") << true << false;
        row("end of login, then recovery")
            << code + " 300D 300D" << QByteArray("2A24") << false << false;
        row("cell frame before login is dropped")
            << "3100050D " + code << QByteArray("2A") << true << false;
        row("address and value 13")
            << code + " 32000D0D0D 31000D0D" << QByteArray("2A0D0D0D") << true << false;
        row("unclosed frame ends the login")
            << code + " 3100050E 3100050D" << QByteArray("2A") << false << false;
        row("version") << code + " 360D" << QByteArray("2A51423776320D") << true << false;
        row("end of programming ends the login")
            << code + " 350D" << QByteArray("2A0D0D") << false << false;
        row("remote connect without login") << connect << QByteArray("2A") << false << true;
        row("relayed cell frame") << connect + " 31000D0D" << QByteArray("2A990D") << false << true;
        row("wrong phone refused")
            << QString(connect).replace("363030", "363031") << QByteArray("21") << false << false;
        row("remote disconnect") << connect + " 410D" << QByteArray("2A0D") << false << false;
        row("new login while relaying")
            << connect + " " + code + " 300D " + code << QByteArray("2A242A") << true << false;
    }

    void protocol()
    {
        QFETCH(QString, code);
        QFETCH(QString, script);
        QFETCH(QByteArray, replies);
        QFETCH(bool, loggedIn);
        QFETCH(bool, relaying);
        sim::SimTerminal terminal = protocolTerminal(code);
        QCOMPARE(play(terminal, script).toHex(' '), QByteArray::fromHex(replies).toHex(' '));
        QCOMPARE(terminal.loggedIn(), loggedIn);
        QCOMPARE(terminal.relaying(), relaying);
    }
};

QTEST_MAIN(TestLink)
#include "test_link.moc"

// Every kind of frame exchange through a port with no device behind it: the bytes that go out,
// the pauses the link keeps between them and the reply, and the reply bytes it reads, with no
// wall time spent.
#include <QtTest>

#include "FakePort.h"
#include "link/TerminalLink.h"

using frames::Frame;

Q_DECLARE_METATYPE(Frame)

class TestFrames : public QObject
{
    Q_OBJECT

private slots:
    void exchange_data()
    {
        QTest::addColumn<Frame>("frame");
        QTest::addColumn<QByteArray>("args");
        QTest::addColumn<int>("bytesTaken"); // -1: the port takes every byte
        QTest::addColumn<QByteArray>("replies");
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<QList<int>>("pauses");
        QTest::addColumn<QList<int>>("reply");

        const auto hex = [](const char* text) { return QByteArray::fromHex(text); };
        QTest::newRow("read cell 677") << Frame::ReadCell << hex("02A5") << -1 << hex("7F0D")
                                       << hex("3102A50D") << QList<int>{5} << QList<int>{0x7F, 13};
        QTest::newRow("read cell, silence")
            << Frame::ReadCell << hex("0000") << -1 << hex("") << hex("3100000D") << QList<int>{5}
            << QList<int>{-1, -1};
        QTest::newRow("write refused") << Frame::WriteCell << hex("00057F") << -1 << hex("0E")
                                       << hex("3200057F0D") << QList<int>{5} << QList<int>{14};
        QTest::newRow("code accepted")
            << Frame::AccessCode << QByteArray("24680") << -1 << QByteArray("*")
            << QByteArray("24680\r") << QList<int>{} << QList<int>{'*'};
        // A code byte that is not taken ends the frame: no CR and no reply is waited for.
        QTest::newRow("code stalls")
            << Frame::AccessCode << QByteArray("24680") << 2 << QByteArray("*") << QByteArray("24")
            << QList<int>{} << QList<int>{};
        QTest::newRow("end of programming accepted")
            << Frame::EndOfProgramming << QByteArray() << -1 << hex("0D41") << hex("350D")
            << QList<int>{100} << QList<int>{13, 0x41};
        QTest::newRow("end of programming refused")
            << Frame::EndOfProgramming << QByteArray() << -1 << hex("0E41") << hex("350D")
            << QList<int>{} << QList<int>{14};
        QTest::newRow("version cut short")
            << Frame::Version << QByteArray() << -1 << QByteArray("QB") << hex("360D")
            << QList<int>{} << QList<int>{'Q', 'B', -1};
        QTest::newRow("disconnect") << Frame::RemoteDisconnect << QByteArray() << -1 << hex("0D")
                                    << hex("410D") << QList<int>{5} << QList<int>{13};
    }

    void exchange()
    {
        QFETCH(Frame, frame);
        QFETCH(QByteArray, args);
        QFETCH(int, bytesTaken);
        QFETCH(QByteArray, replies);
        QFETCH(QByteArray, wire);
        QFETCH(QList<int>, pauses);
        QFETCH(QList<int>, reply);

        FakePort port;
        TerminalLink link;
        QList<int> paused;
        link.setPauseHook([&paused](int ms) { paused.append(ms); });
        link.open(port);
        port.bytesTaken = bytesTaken;
        port.queue(replies);

        const FrameReply got = link.exchange(frame, args);
        QCOMPARE(port.written.toHex(), wire.toHex());
        QCOMPARE(paused, pauses);
        QCOMPARE(QList<int>(got.bytes.begin(), got.bytes.end()), reply);
        QCOMPARE(got.sent, bytesTaken < 0);
    }

    // A line that goes away mid-reply: the bytes already there are read, then the port closes,
    // its failure listener hears of it before EComPort is raised, and the next frame raises too.
    void hangUpClosesThePort()
    {
        FakePort port;
        TerminalLink link;
        link.setPauseHook([](int) {});
        bool told = false;
        port.setFailureListener([&] { told = !port.connected(); });
        link.open(port);
        port.queue(QByteArray("\x7F"));
        port.hangUp();
        int value = -1;
        QVERIFY_THROWS_EXCEPTION(EComPort, link.readCellExchange(5, value));
        QVERIFY(told);
        QVERIFY(!port.connected());
        QVERIFY_THROWS_EXCEPTION(EComPort, link.writeCellExchange(5, 1));
    }
};

QTEST_GUILESS_MAIN(TestFrames)
#include "test_frames.moc"

// ConfigImage, its cell port and the field codecs.
#include <QtTest>

#include "CellHelpers.h"

#include "base/CellText.h"
#include "image/CellPort.h"
#include "image/Codecs.h"
#include "image/ConfigImage.h"

namespace
{
constexpr int Untouched = 0x77; // a cell value no writer under test produces
}

// Runs the codecs against an in-memory image through its port: writers are checked by looking at
// the cells they leave, readers by placing cells first and comparing the decoded value.
class TestImage : public QObject
{
    Q_OBJECT

    ConfigImage image_;
    // Must stay declared after image_, since members are built in declaration order and the port
    // is bound to that image.
    ImagePort port_{image_};

private slots:
    // Runs before every test function and every data row, so cells a test never sets read as 0;
    // ipReader relies on this for its second address.
    void init() { image_.fill(0); }

    void addressOutsideMemoryIsRefused()
    {
        // 1024 is the first address past the end, as the valid ones are 0 to 1023. The port throws
        // here rather than returning a negative result.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)port_.read(1024));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)port_.write(-1, 0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, image_.cell(5000));
    }

    // An image's port reads and writes its image, storing the low 8 bits, and tells its observer
    // of every access; an address outside the memory reaches nothing.
    void imagePort()
    {
        ConfigImage image;
        image.setCell(5, 0x2A);
        ImagePort port(image);
        QList<QPair<int, bool>> told;
        // The observer captures the local list by reference, so it must not be called once the
        // list is gone.
        port.setObserver([&told](int address, bool write) { told.append({address, write}); });
        QCOMPARE(port.read(5), 0x2A);
        // 300 is 0x12C, and its low 8 bits are 0x2C, which is 44. In the same way -1 is stored as
        // 0xFF.
        QCOMPARE(port.write(5, 300), 0);
        QCOMPARE(image.cell(5), 44);
        QCOMPARE(port.write(6, -1), 0);
        QCOMPARE(image.cell(6), 0xFF);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)port.read(1024));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)port.write(-1, 0));
        // The two accesses that threw are absent, so only those that reached a cell are reported,
        // in the order they were made.
        QCOMPARE(told, (QList<QPair<int, bool>>{{5, false}, {5, true}, {6, true}}));
        // An empty observer turns reporting off: the read still works and the list stays at three
        // entries.
        port.setObserver({});
        QCOMPARE(port.read(6), 0xFF);
        QCOMPARE(told.size(), 3);
    }

    void wholeImage()
    {
        image_.fill(0xFF);
        QCOMPARE(image_.bytes(), QByteArray(1024, '\xFF'));
        // A block of the wrong size is refused whole: cell 0 still holds the earlier fill
        // afterwards.
        QVERIFY(!image_.replace(QByteArray(1023, 'x')));
        QCOMPARE(image_.cell(0), 0xFF);
        QVERIFY(image_.replace(QByteArray(1024, 'x')));
        QCOMPARE(image_.cell(1023), 'x');
    }

    // The expected values are plain place-value sums, since the readers do not reject a cell that
    // holds no digit.
    void numberReaders_data()
    {
        QTest::addColumn<bool>("ascii");
        QTest::addColumn<QList<int>>("cells");
        QTest::addColumn<int>("expected");
        QTest::newRow("digits 042") << false << QList<int>{0, 4, 2} << 42;
        // Each cell counts as 255 in its decimal place: 255 * 11111 = 2833305.
        QTest::newRow("digits five 0xFF")
            << false << QList<int>{255, 255, 255, 255, 255} << 2833305;
        QTest::newRow("ascii 0042") << true << QList<int>{'0', '0', '4', '2'} << 42;
        // The code of '0', 48, is taken off each cell first: (255 - 48) * 1111 = 229977.
        QTest::newRow("ascii four 0xFF") << true << QList<int>{255, 255, 255, 255} << 229977;
        // Cells of 0 lie 48 below '0', so the sum is -48 * 1111 = -53328.
        QTest::newRow("ascii four zeros") << true << QList<int>{0, 0, 0, 0} << -53328;
        // The slash is the character just before '0', so it counts as -1 in the units place.
        QTest::newRow("ascii slash") << true << QList<int>{'0', '0', '0', '/'} << -1;
    }

    void numberReaders()
    {
        QFETCH(bool, ascii);
        QFETCH(QList<int>, cells);
        QFETCH(int, expected);
        for (int i = 0; i < cells.size(); ++i)
            image_.setCell(5 + i, cells[i]);
        const int count = static_cast<int>(cells.size());
        QCOMPARE(ascii ? readAsciiNumber(port_, 5, count) : readDigitNumber(port_, 5, count),
                 expected);
    }

    void numberWriters_data()
    {
        QTest::addColumn<bool>("ascii");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("cells");
        QTest::addColumn<int>("result");
        const int u = Untouched;
        QTest::newRow("digits 42") << false << "42" << 3 << QList<int>{0, 4, 2} << 0;
        QTest::newRow("digits empty") << false << "" << 5 << QList<int>{0, 0, 0, 0, 0} << 0;
        // A number longer than its field loses its leading digits: 98765 in three cells keeps 765.
        QTest::newRow("digits too long") << false << "98765" << 3 << QList<int>{7, 6, 5} << 0;
        QTest::newRow("ascii 42") << true << "42" << 4 << QList<int>{'0', '0', '4', '2'} << 0;
        QTest::newRow("ascii 123456")
            << true << "123456" << 4 << QList<int>{'3', '4', '5', '6'} << 0;
        // An unfilled position of a masked field: nothing is written rather than shifted digits.
        QTest::newRow("digits, blank inside")
            << false << "24 80" << 5 << QList<int>{u, u, u, u, u} << -1;
        QTest::newRow("digits, blank first")
            << false << " 4680" << 5 << QList<int>{u, u, u, u, u} << -1;
        QTest::newRow("digits, blank last")
            << false << "2468 " << 5 << QList<int>{u, u, u, u, u} << -1;
        QTest::newRow("ascii, blank last") << true << "123 " << 4 << QList<int>{u, u, u, u} << -1;
    }

    void numberWriters()
    {
        QFETCH(bool, ascii);
        QFETCH(QString, text);
        QFETCH(int, count);
        // Filling the cells beforehand shows whether a refused text wrote anything, since a cell
        // left alone still holds this value.
        for (int i = 0; i < count; ++i)
            image_.setCell(5 + i, Untouched);
        QTEST(ascii ? writeAsciiNumber(port_, text, 5, count)
                    : writeDigitNumber(port_, text, 5, count),
              "result");
        // Checked after the result, so a -1 row also proves that no cell before the blank was
        // written.
        QTEST(cellsAt(image_, 5, count), "cells");
    }

    void fixedText()
    {
        QCOMPARE(writeFixedText(port_, 256, "ABC", 5), 0);
        QCOMPARE(cellsAt(image_, 256, 5), (QList<int>{'A', 'B', 'C', ' ', ' '}));
        QString text;
        QCOMPARE(readFixedText(port_, 256, text, 5), 0);
        QCOMPARE(text, QString("ABC  "));
        // The last of the five cells stays a blank even for a text that would fill it, so at most
        // four characters are kept.
        QCOMPARE(writeFixedText(port_, 256, "ABCDE", 5), 0);
        QCOMPARE(cellsAt(image_, 256, 5), (QList<int>{'A', 'B', 'C', 'D', ' '}));
        // A 0 cell ends the text, and the 4 behind it is not read.
        putCells(image_, 256, {'1', '2', 0, '4'});
        QCOMPARE(readFixedText(port_, 256, text, 4), 0);
        QCOMPARE(text, QString("12"));
    }

    void terminatedAndCompactText()
    {
        putCells(image_, 208, {'a', 'b', 'c', 0xFF});
        QString text;
        QCOMPARE(readTerminatedText(port_, 208, 23, text, 0xFF), 0);
        QCOMPARE(text, QString("abc"));
        // Fills 24 cells, one more than the limit of 23, with no terminator among them: the read
        // must stop at the limit by itself.
        for (int i = 0; i < 24; ++i)
            image_.setCell(208 + i, 'x');
        QCOMPARE(readTerminatedText(port_, 208, 23, text, 0xFF), 0);
        QCOMPARE(text, QString(23, 'x'));
        putCells(image_, 208, {'a', 0, 'c', 0xFF}); // a 0 cell ends the text before the terminator
        QCOMPARE(readTerminatedText(port_, 208, 23, text, 0xFF), 0);
        QCOMPARE(text, QString("a"));

        // Blanks are dropped, so three letters and the terminator take four cells, and the fifth
        // keeps the x from the fill above.
        QCOMPARE(writeCompactText(port_, 208, "a b c", 0xFF), 0);
        QCOMPARE(cellsAt(image_, 208, 5), (QList<int>{'a', 'b', 'c', 0xFF, 'x'}));
        QCOMPARE(writeCompactText(port_, 208, "", 0xFF), 0);
        QCOMPARE(image_.cell(208), 0xFF);
    }

    void polishTextIsWindows1250()
    {
        QCOMPARE(writeFixedText(port_, 512, QString::fromUtf8("Włamanie ą"), 32), 0);
        QCOMPARE(image_.cell(513), 0xB3); // ł
        QCOMPARE(image_.cell(521), 0xB9); // ą
        QString text;
        // The text has 10 characters and was padded to 32 cells. With no 0 among them the read
        // runs to its limit and returns the 22 blanks too.
        QCOMPARE(readTerminatedText(port_, 512, 32, text, 0), 0);
        QCOMPARE(text, QString::fromUtf8("Włamanie ą") + QString(22, ' '));
    }

    // Every byte comes back from a decode and an encode, the five the code page leaves undefined
    // included; a character it cannot hold is one '?', a surrogate pair too.
    void cellTextIsLossless()
    {
        QByteArray all;
        for (int byte = 0; byte <= 0xFF; ++byte)
            all.append(static_cast<char>(byte));
        const QString text = fromCellText(all);
        QCOMPARE(text.size(), 256);
        QVERIFY(!text.contains(QChar::ReplacementCharacter));
        QCOMPARE(toCellText(text), all);
        // The euro sign does have a place in the code page, at 0x80, so it is kept while the emoji
        // and the Cyrillic letter are replaced.
        QCOMPARE(toCellText(QString::fromUtf8("a😀bЖc€")), QByteArray("a?b?c\x80"));
    }

    void ipAddresses_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QList<int>>("cells");
        QTest::newRow("blank-padded groups") << "192.168.  1. 10" << QList<int>{192, 168, 1, 10};
        QTest::newRow("empty field") << "   .   .   .   " << QList<int>{0, 0, 0, 0};
        // A group above 255 is not refused but stored as its low 8 bits: 300 - 256 = 44.
        QTest::newRow("group 300") << "300.  1.  1.  1" << QList<int>{44, 1, 1, 1};
        // A text without all four groups gives four zeros, not the groups it does have.
        QTest::newRow("short text") << "10.1" << QList<int>{0, 0, 0, 0};
        QTest::newRow("left-aligned") << "1  .2  .3  .4  " << QList<int>{1, 2, 3, 4};
    }

    void ipAddresses()
    {
        QFETCH(QString, field);
        QFETCH(QList<int>, cells);
        QCOMPARE(writeIpAddress(port_, field, 388), 0);
        QCOMPARE(cellsAt(image_, 388, 4), cells);
    }

    void ipReader()
    {
        putCells(image_, 388, {192, 168, 1, 10});
        QCOMPARE(readIpAddress(port_, 388), std::optional<QString>("192.168.1.10"));
        // Cells 392 to 395 were never set here, and four zeros still make an address rather than
        // an empty result.
        QCOMPARE(readIpAddress(port_, 392), std::optional<QString>("0.0.0.0"));
    }
};

QTEST_GUILESS_MAIN(TestImage)
#include "test_image.moc"

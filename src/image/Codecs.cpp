/*
 * Converts between field values and runs of cells, one port access per cell in ascending order.
 * The number codecs share readNumber and writeNumber and differ only in how a digit is stored; the
 * text readers share cutAtZero. A failed access ends the run with an error, and cells already
 * written keep their new content.
 */
#include "image/Codecs.h"

#include "base/CellText.h"
#include "base/FieldText.h"
#include "image/CellPort.h"

namespace
{

using CellOf = int (*)(int cell);

// Shared walk of both number readers: the cell arithmetic is done as stored, with no range test.
int readNumber(CellPort& port, int start, int count, CellOf digitOf)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const int cell = port.read(start + i);
        if (cell < 0) return -1;
        // Cells giving 1, 2, 3 build up 1, 12, 123.
        value = value * 10 + digitOf(cell);
    }
    return value;
}

// Right-aligns the text's bytes in count cells; fill goes left of it. A text with anything but
// digits (the blank of an unfilled position) writes nothing: its digits would land shifted.
int writeNumber(CellPort& port, const QString& text, int start, int count, int fill, CellOf cellOf)
{
    const QByteArray bytes = toCellText(text);
    for (const char c : bytes)
        if (c < '0' || c > '9') return -1;
    // "42" in four cells gives off = 2: two fills, then 4 and 2. An empty text gives fills only.
    // With more digits than cells off is negative and the leftmost drop out: "12345" in four cells
    // stores 2345.
    const int off = count - static_cast<int>(bytes.size());
    for (int i = 0; i < count; ++i) {
        const int byte = i < off ? fill : cellOf(static_cast<unsigned char>(bytes[i - off]));
        if (port.write(start + i, byte & 0xFF) != 0) return -1;
    }
    return 0;
}

QString cutAtZero(const QByteArray& bytes)
{
    // Whatever follows the first zero byte is dropped; a zero in the first cell gives an empty
    // text.
    const qsizetype zero = bytes.indexOf('\0');
    return fromCellText(zero < 0 ? bytes : bytes.left(zero));
}

} // namespace

int readDigitNumber(CellPort& port, int start, int count)
{
    return readNumber(port, start, count, [](int cell) { return cell; });
}

int readAsciiNumber(CellPort& port, int start, int count)
{
    return readNumber(port, start, count, [](int cell) { return cell - '0'; });
}

int writeDigitNumber(CellPort& port, const QString& text, int start, int count)
{
    return writeNumber(port, text, start, count, 0, [](int ch) { return ch - '0'; });
}

int writeAsciiNumber(CellPort& port, const QString& text, int start, int count)
{
    return writeNumber(port, text, start, count, '0', [](int ch) { return ch; });
}

int readFixedText(CellPort& port, int start, QString& text, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        const int cell = port.read(start + i);
        if (cell < 0) return -1;
        bytes.append(static_cast<char>(cell));
    }
    // Assigned only after every cell was read, so a failure leaves the caller's text as it was.
    text = cutAtZero(bytes);
    return 0;
}

int writeFixedText(CellPort& port, int start, const QString& text, int count)
{
    const QByteArray bytes = toCellText(text);
    int i = 0;
    // Stopping at count - 1 leaves the last cell to the padding loop: of 32 characters in 32
    // cells, 31 are stored.
    for (; i < count - 1 && i < bytes.size(); ++i)
        if (port.write(start + i, static_cast<unsigned char>(bytes[i])) != 0) return -1;
    for (; i < count; ++i)
        if (port.write(start + i, ' ') != 0) return -1;
    return 0;
}

int readTerminatedText(CellPort& port, int start, int count, QString& text, int terminator)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        const int cell = port.read(start + i);
        if (cell < 0) return -1;
        // The cells behind the terminator are not read; without one, all count cells belong to the
        // text.
        if (cell == terminator) break;
        bytes.append(static_cast<char>(cell));
    }
    text = cutAtZero(bytes);
    return 0;
}

int writeCompactText(CellPort& port, int start, const QString& text, int terminator)
{
    // Advances only on a write, so skipped spaces leave no gaps. No length is passed in, so the
    // caller's text must fit: 23 characters and the terminator fill 24 cells.
    int cell = start;
    for (const char byte : toCellText(text)) {
        if (byte == ' ') continue;
        if (port.write(cell++, static_cast<unsigned char>(byte)) != 0) return -1;
    }
    return port.write(cell, terminator) != 0 ? -1 : 0;
}

std::optional<QString> readIpAddress(CellPort& port, int start)
{
    int octets[4];
    for (int i = 0; i < 4; ++i) {
        octets[i] = port.read(start + i);
        if (octets[i] < 0) return std::nullopt;
    }
    return dottedAddress(octets[0], octets[1], octets[2], octets[3]);
}

int writeIpAddress(CellPort& port, const QString& text, int start)
{
    for (int g = 0; g < AddressGroups; ++g) {
        // The first group goes to the lowest cell. The mask keeps the low 8 bits, so 300 would be
        // stored as 44; range is a matter for the field's own rules.
        if (port.write(start + g, addressGroup(text, g) & 0xFF) != 0) return -1;
    }
    return 0;
}

// Recorded items and their text form: runs of cell accesses as ranges (a written value with its
// run), a configuration's cells as hex or as their differences to the image, lines of text escaped
// so that they survive an editor; read back as the very items they were.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace golden
{

// How an entry's items lie in its lines.
enum class Unit {
    Accesses, // "r 5", "w 5", "w 5=31" (a written value), or a word ("code", "version")
    Bytes,    // "N XX" for every cell N: hex lines, 32 cells a line
    Cells,    // "N XX" for every cell N, stored as the cells that differ from the image
    Lines,    // lines of text, escaped
};

// What the unit's items are called in a report of a difference.
inline const char* itemName(Unit unit)
{
    switch (unit) {
    case Unit::Accesses:
        return "access";
    case Unit::Bytes:
    case Unit::Cells:
        return "cell";
    case Unit::Lines:
        break;
    }
    return "line";
}

// The items of the byte units ("N XX"), and the cells they hold.
inline QStringList cellItems(const QByteArray& cells)
{
    QStringList items;
    for (qsizetype c = 0; c < cells.size(); ++c)
        items << QStringLiteral("%1 %2").arg(c).arg(quint8(cells[c]), 2, 16, QLatin1Char('0'));
    return items;
}

inline QByteArray cellsOf(const QStringList& items)
{
    QByteArray out;
    for (const QString& item : items)
        out.append(char(item.section(u' ', 1).toInt(nullptr, 16)));
    return out;
}

namespace detail
{

constexpr int LineWidth = 100;

// Words joined by spaces into lines of at most LineWidth characters.
inline QStringList wrapped(const QStringList& words)
{
    QStringList lines;
    QString line;
    for (const QString& w : words) {
        if (!line.isEmpty() && line.size() + 1 + w.size() > LineWidth) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + w;
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

inline QStringList words(const QStringList& lines)
{
    QStringList out;
    for (const QString& l : lines)
        out << l.split(u' ', Qt::SkipEmptyParts);
    return out;
}

struct Access {
    QString kind; // "r", "w", or a word standing for a whole frame
    int address = -1;
    int value = -1;
};

inline Access accessOf(const QString& item)
{
    static const QRegularExpression cell(QStringLiteral("^([rw]) (\\d+)(?:=([0-9a-f]{2}))?$"));
    const QRegularExpressionMatch m = cell.match(item);
    if (!m.hasMatch()) return {item};
    return {m.captured(1), m.captured(2).toInt(),
            m.captured(3).isEmpty() ? -1 : m.captured(3).toInt(nullptr, 16)};
}

inline QString itemOf(const Access& a)
{
    if (a.address < 0) return a.kind;
    QString item = QStringLiteral("%1 %2").arg(a.kind).arg(a.address);
    if (a.value >= 0) item += QStringLiteral("=%1").arg(a.value, 2, 16, QLatin1Char('0'));
    return item;
}

// "r 5 6 7 8" as "r 5-8"; written values follow their run: "w 5-6:3132".
inline QStringList formatAccesses(const QStringList& items)
{
    QStringList out;
    QString kind;
    for (qsizetype i = 0; i < items.size();) {
        const Access first = accessOf(items[i]);
        if (first.address < 0) {
            out << first.kind;
            kind.clear();
            ++i;
            continue;
        }
        if (first.kind != kind) out << first.kind;
        kind = first.kind;
        QString values;
        int last = first.address;
        qsizetype j = i;
        while (j < items.size()) {
            const Access a = accessOf(items[j]);
            if (a.kind != first.kind || (a.value < 0) != (first.value < 0) ||
                (j > i && a.address != last + 1))
                break;
            last = a.address;
            if (a.value >= 0) values += QStringLiteral("%1").arg(a.value, 2, 16, QLatin1Char('0'));
            ++j;
        }
        QString run = QString::number(first.address);
        if (last != first.address) run += QStringLiteral("-%1").arg(last);
        if (!values.isEmpty()) run += u':' + values;
        out << run;
        i = j;
    }
    return wrapped(out);
}

inline QStringList parseAccesses(const QStringList& lines)
{
    static const QRegularExpression run(QStringLiteral("^(\\d+)(?:-(\\d+))?(?::([0-9a-f]*))?$"));
    QStringList items;
    QString kind;
    for (const QString& w : words(lines)) {
        const QRegularExpressionMatch m = run.match(w);
        if (!m.hasMatch()) {
            if (w == u"r" || w == u"w") {
                kind = w;
            } else {
                items << w;
                kind.clear();
            }
            continue;
        }
        const int first = m.captured(1).toInt();
        const int last = m.captured(2).isEmpty() ? first : m.captured(2).toInt();
        const QByteArray values = QByteArray::fromHex(m.captured(3).toLatin1());
        for (int a = first; a <= last; ++a) {
            const qsizetype at = a - first;
            items << itemOf({kind, a, at < values.size() ? int(quint8(values[at])) : -1});
        }
    }
    return items;
}

inline QStringList formatBytes(const QStringList& items)
{
    const QByteArray hex = cellsOf(items).toHex();
    QStringList lines;
    for (qsizetype at = 0; at < hex.size(); at += 64)
        lines << QString::fromLatin1(hex.mid(at, 64));
    return lines;
}

inline QStringList parseBytes(const QStringList& lines)
{
    return cellItems(QByteArray::fromHex(lines.join(QString()).toLatin1()));
}

// "N:XXYY" for each run of cells from N on that differ from the image.
inline QStringList formatCells(const QStringList& items, const QByteArray& image)
{
    if (items.isEmpty()) return {QStringLiteral("none")};
    const QByteArray cells = cellsOf(items);
    QStringList runs;
    for (qsizetype c = 0; c < cells.size();) {
        if (c < image.size() && cells[c] == image[c]) {
            ++c;
            continue;
        }
        qsizetype end = c;
        while (end < cells.size() && (end >= image.size() || cells[end] != image[end]))
            ++end;
        runs << QStringLiteral("%1:%2").arg(c).arg(
            QString::fromLatin1(cells.mid(c, end - c).toHex()));
        c = end;
    }
    return wrapped(runs);
}

inline QStringList parseCells(const QStringList& lines, const QByteArray& image)
{
    if (lines == QStringList{QStringLiteral("none")}) return {};
    QByteArray cells = image;
    for (const QString& w : words(lines)) {
        const int at = w.section(u':', 0, 0).toInt();
        const QByteArray run = QByteArray::fromHex(w.section(u':', 1).toLatin1());
        for (qsizetype i = 0; i < run.size() && at + i < cells.size(); ++i)
            cells[at + i] = run[i];
    }
    return cellItems(cells);
}

// A line as it can stand in a file and survive an editor: no control characters, no trailing
// space, nothing that reads as an entry's header.
inline QString escaped(const QString& line)
{
    QString out;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        const bool trailingSpace = c == u' ' && i == line.size() - 1;
        const bool header = i == 0 && c == u'[';
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F || trailingSpace || header)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

inline QString unescaped(const QString& line)
{
    QString out;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] != u'\\' || i + 1 >= line.size()) {
            out += line[i];
        } else if (line[i + 1] == u'\\') {
            out += u'\\';
            ++i;
        } else {
            out += QChar(line.mid(i + 2, 2).toUShort(nullptr, 16));
            i += 3;
        }
    }
    return out;
}

} // namespace detail

// An entry's items as its stored lines, and back; image: the cells the Cells unit differs from.
inline QStringList storedLines(Unit unit, const QStringList& items, const QByteArray& image = {})
{
    switch (unit) {
    case Unit::Accesses:
        return detail::formatAccesses(items);
    case Unit::Bytes:
        return detail::formatBytes(items);
    case Unit::Cells:
        return detail::formatCells(items, image);
    case Unit::Lines:
        break;
    }
    QStringList lines;
    for (const QString& item : items)
        lines << detail::escaped(item);
    return lines;
}

inline QStringList itemsOf(Unit unit, const QStringList& lines, const QByteArray& image = {})
{
    switch (unit) {
    case Unit::Accesses:
        return detail::parseAccesses(lines);
    case Unit::Bytes:
        return detail::parseBytes(lines);
    case Unit::Cells:
        return detail::parseCells(lines, image);
    case Unit::Lines:
        break;
    }
    QStringList items;
    for (const QString& line : lines)
        items << detail::unescaped(line);
    return items;
}

// The first position at which two lists of items differ, said in words; empty when they agree.
inline QString firstDifference(Unit unit, const QStringList& expected, const QStringList& actual)
{
    const qsizetype n = qMin(expected.size(), actual.size());
    for (qsizetype i = 0; i < n; ++i)
        if (expected[i] != actual[i])
            return QStringLiteral("%1 %2 of %3: expected \"%4\", got \"%5\"")
                .arg(QLatin1String(itemName(unit)))
                .arg(i + 1)
                .arg(expected.size())
                .arg(expected[i], actual[i]);
    if (expected.size() == actual.size()) return {};
    const QString name = QLatin1String(itemName(unit));
    if (n < expected.size())
        return QStringLiteral("%1 %2: expected \"%3\", got the end")
            .arg(name)
            .arg(n + 1)
            .arg(expected[n]);
    return QStringLiteral("%1 %2: expected the end, got \"%3\"")
        .arg(name)
        .arg(n + 1)
        .arg(actual[n]);
}

} // namespace golden

#include "base/FieldText.h"

#include "base/Messages.h"

namespace
{

// Control characters count as blanks around a number, as spaces do.
bool isBlank(QChar c)
{
    return c.unicode() <= ' ';
}

QString trimBlanks(const QString& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    return text.mid(from, to - from);
}

// The one integer parser: an optional sign and decimal digits, or with hexPrefix also a "0x" or
// "$" prefix followed by hexadecimal digits only (no second prefix, no sign after it).
std::optional<int> parseInteger(const QString& text, bool hexPrefix)
{
    const QString trimmed = trimBlanks(text);
    int base = 10;
    QString digits = trimmed;
    if (hexPrefix && trimmed.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) {
        base = 16;
        digits = trimmed.mid(2);
    } else if (hexPrefix && trimmed.startsWith(u'$')) {
        base = 16;
        digits = trimmed.mid(1);
    }
    if (base == 16 && (digits.startsWith(u'+') || digits.startsWith(u'-') ||
                       digits.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)))
        return std::nullopt;
    bool ok = false;
    const int value = digits.toInt(&ok, base);
    if (!ok) return std::nullopt;
    return value;
}

} // namespace

std::optional<int> parseDecimal(const QString& text)
{
    return parseInteger(text, false);
}

int strToInt(const QString& text)
{
    const std::optional<int> value = parseInteger(text, true);
    if (!value) throw EConvertError(texts::NotAnInteger.arg(text).toStdString());
    return *value;
}

int addressGroup(const QString& fixedText, int group)
{
    constexpr qsizetype GroupWidth = 4; // three positions and the dot
    return parseDecimal(fixedText.mid(GroupWidth * group, GroupWidth - 1)).value_or(0);
}

QString dottedAddress(int a, int b, int c, int d)
{
    return QStringLiteral("%1.%2.%3.%4").arg(a).arg(b).arg(c).arg(d);
}

bool isMessageChar(QChar c)
{
    return c != u'"' && c != u'\'' && c != u'[' && c != u']';
}

QString messageForm(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (!isMessageChar(c)) c = u'.';
    return out;
}

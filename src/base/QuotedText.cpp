/*
 * Puts a text in double quotes and escapes whatever would not survive there.
 */
#include "base/QuotedText.h"

namespace
{

// Control characters would not survive the text's lines.
bool needsEscape(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

} // namespace

QString quotedValue(const QString& value)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : value) {
        // A line feed (10) gives \x0A: two padded digits suffice, as needsEscape picks nothing
        // above 0x9F.
        if (c == u'"' || c == u'\\')
            out += u'\\' + QString(c);
        else if (needsEscape(c))
            out += QStringLiteral("\\x") +
                   QStringLiteral("%1").arg(c.unicode(), 2, 16, QChar(u'0')).toUpper();
        else
            out += c;
    }
    return out + u'"';
}

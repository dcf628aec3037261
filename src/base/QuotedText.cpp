#include "base/QuotedText.h"

namespace
{

// Control characters would not survive the text's lines.
bool needsEscape(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

// Marks that reorder or hide what follows them: a name could pass for another.
bool hidesText(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Other_Format || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

} // namespace

QString terminalText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\')
            out += QLatin1String("\\\\");
        else if (needsEscape(c))
            out += QStringLiteral("\\x") +
                   QStringLiteral("%1").arg(c.unicode(), 2, 16, QChar(u'0')).toUpper();
        else if (hidesText(c))
            out += QStringLiteral("\\u") +
                   QStringLiteral("%1").arg(c.unicode(), 4, 16, QChar(u'0')).toUpper();
        else
            out += c;
    }
    return out;
}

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

/*
 * Parses a field text as a decimal or prefixed hexadecimal integer and throws when it does not
 * convert, so "$1F" and "0x1F" both give 31, while an empty text or a bare "$" throws.
 */
#include "sections/Conversion.h"

namespace
{
const QString NotAnInteger = QStringLiteral("'%1' nie jest poprawną liczbą całkowitą");
}

int strToInt(const QString& text)
{
    const QString trimmed = text.trimmed();
    int base = 10;
    QString digits = trimmed;
    if (trimmed.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) {
        base = 16;
        digits = trimmed.mid(2);
    } else if (trimmed.startsWith(u'$')) {
        base = 16;
        digits = trimmed.mid(1);
    }
    bool ok = false;
    // A number beyond the range of int clears ok too.
    const int value = digits.toInt(&ok, base);
    // toInt would take a second prefix or a sign after the one already removed.
    if (!ok || (base == 16 && (digits.startsWith(u'+') || digits.startsWith(u'-') ||
                               digits.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))))
        throw EConvertError(NotAnInteger.arg(text).toStdString());
    return value;
}

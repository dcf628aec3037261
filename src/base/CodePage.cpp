/*
 * Decodes with a new decoder at each call, so no state passes between bytes; a missing codec also
 * gives no value.
 */
#include "base/CodePage.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

std::optional<char16_t> codePageCharacter(unsigned char byte)
{
    QStringDecoder decoder("windows-1250");
    if (!decoder.isValid()) return std::nullopt;
    const QString one = decoder(QByteArray(1, static_cast<char>(byte)));
    if (one.size() != 1 || one[0] == QChar::ReplacementCharacter) return std::nullopt;
    return one[0].unicode();
}

#include "base/CellText.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace
{
constexpr const char* CodePage = "windows-1250";
}

QByteArray toCellText(const QString& text)
{
    QStringEncoder encoder(CodePage);
    return encoder.isValid() ? QByteArray(encoder(text)) : text.toLatin1();
}

QString fromCellText(const QByteArray& bytes)
{
    QStringDecoder decoder(CodePage);
    return decoder.isValid() ? QString(decoder(bytes)) : QString::fromLatin1(bytes);
}

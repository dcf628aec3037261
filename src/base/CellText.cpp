#include "base/CellText.h"

#include <QHash>
#include <array>

#include "base/CodePage.h"

namespace
{

constexpr char Unrepresentable = '?';

// Both directions of the code page as tables built once, so that no byte is lost on the way: the
// system's decoder gives a byte it does not define as U+FFFD, which would not encode back.
struct CodePageTables {
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, char> fromUnicode;
};

CodePageTables buildTables()
{
    CodePageTables t;
    for (int byte = 0; byte < 256; ++byte)
        t.toUnicode[byte] = codePageCharacter(static_cast<unsigned char>(byte))
                                .value_or(static_cast<char16_t>(byte));
    for (int byte = 0; byte < 256; ++byte)
        t.fromUnicode.insert(t.toUnicode[byte], static_cast<char>(byte));
    return t;
}

const CodePageTables& tables()
{
    static const CodePageTables t = buildTables();
    return t;
}

} // namespace

QByteArray toCellText(const QString& text)
{
    const CodePageTables& t = tables();
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        out.append(t.fromUnicode.value(c.unicode(), Unrepresentable));
    }
    return out;
}

QString fromCellText(const QByteArray& bytes)
{
    const CodePageTables& t = tables();
    QString out;
    out.reserve(bytes.size());
    for (const char byte : bytes)
        out.append(QChar(t.toUnicode[static_cast<unsigned char>(byte)]));
    return out;
}

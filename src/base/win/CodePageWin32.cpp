// The cell text's code page on Windows: the system's code page 1250, as Qt here has no
// Windows-1250 codec (it is built without ICU).
#include "base/CodePage.h"

#include "base/CellText.h"
#include "base/win/CodePageCheck.h"

#include <QString>
#include <windows.h>

namespace
{
constexpr UINT PolishCodePage = 1250;
} // namespace

std::optional<char16_t> codePageCharacter(unsigned char byte)
{
    const char in = static_cast<char>(byte);
    wchar_t out[2] = {};
    const int n = MultiByteToWideChar(PolishCodePage, MB_ERR_INVALID_CHARS, &in, 1, out, 2);
    if (n != 1) return std::nullopt;
    return static_cast<char16_t>(out[0]);
}

bool codePageKeepsPolishLetters()
{
    // The Polish letters and their Windows-1250 bytes, both ways through the system's code page.
    static constexpr char16_t Letters[] = u"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
    static constexpr unsigned char Bytes[] = {0xB9, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0x9C, 0x9F, 0xBF,
                                              0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF};
    constexpr int Count = sizeof(Bytes);
    char encoded[Count] = {};
    BOOL lossy = FALSE;
    const int n = WideCharToMultiByte(PolishCodePage, WC_NO_BEST_FIT_CHARS,
                                      reinterpret_cast<const wchar_t*>(Letters), Count, encoded,
                                      Count, nullptr, &lossy);
    if (n != Count || lossy) return false;
    for (int i = 0; i < Count; ++i) {
        if (static_cast<unsigned char>(encoded[i]) != Bytes[i]) return false;
        if (codePageCharacter(Bytes[i]) != Letters[i]) return false;
    }
    // And through the cell text's own tables, built from the same code page.
    const QByteArray bytes(reinterpret_cast<const char*>(Bytes), Count);
    const QString letters = QString::fromUtf16(Letters, Count);
    return toCellText(letters) == bytes && fromCellText(bytes) == letters;
}

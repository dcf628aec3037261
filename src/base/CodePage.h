// The system's Windows-1250 code page, one byte at a time: what the cell text's tables are built
// from. Qt's codec on Linux (CodePage.cpp), the system's code page 1250 on Windows, where Qt is
// built without ICU and has no such codec (win/CodePageWin32.cpp).
#pragma once

#include <optional>

// The character the code page gives the byte, or none when it leaves the byte undefined.
std::optional<char16_t> codePageCharacter(unsigned char byte);

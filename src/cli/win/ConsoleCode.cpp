/*
 * Talks to the Windows console directly, for input that must not be echoed and for text written as
 * UTF-16. Both functions first ask for the console mode, which fails on a handle that is no
 * console, and report that to the caller instead of going on.
 */
#include "cli/win/ConsoleCode.h"

#include <QChar>
#include <algorithm>

#include "base/Messages.h"

#include <io.h>
#include <windows.h>

namespace
{
// Characters a console takes in one call: older consoles refuse writes past 64 kB.
constexpr qsizetype MostConsoleChunk = 8192;
} // namespace

std::optional<QString> readCodeFromTerminal()
{
    // CONIN$ names the console itself, so the code can be typed even when standard input is
    // redirected.
    const HANDLE input =
        CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (input == INVALID_HANDLE_VALUE) return std::nullopt;
    DWORD saved = 0;
    const bool canHide = GetConsoleMode(input, &saved) != 0;
    if (!canHide) {
        CloseHandle(input);
        return std::nullopt;
    }
    // Line input makes the read wait for Enter. The mode belongs to the console and outlives this
    // handle, so the saved one has to be put back before the handle is closed.
    SetConsoleMode(input, (saved | ENABLE_LINE_INPUT) & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
    const HANDLE output =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    const auto show = [output](const QString& text) {
        if (output == INVALID_HANDLE_VALUE) return;
        DWORD written = 0;
        WriteConsoleW(output, text.utf16(), static_cast<DWORD>(text.size()), &written, nullptr);
    };
    show(texts::CliAccessCodePrompt);
    wchar_t typed[64] = {};
    DWORD count = 0;
    const bool read = ReadConsoleW(input, typed, 63, &count, nullptr) != 0;
    show(QStringLiteral("\r\n")); // the line end the hidden echo did not show
    SetConsoleMode(input, saved);
    CloseHandle(input);
    if (output != INVALID_HANDLE_VALUE) CloseHandle(output);
    if (!read) return std::nullopt;
    // Line input delivers the line end too; trimming removes it along with outer spaces.
    return QString::fromWCharArray(typed, static_cast<qsizetype>(count)).trimmed();
}

bool writeToConsole(std::FILE* stream, const QString& text)
{
    const HANDLE console = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (console == INVALID_HANDLE_VALUE || !GetConsoleMode(console, &mode)) return false;
    // What the stream still buffers must reach the console before the direct write, or the texts
    // would change places.
    std::fflush(stream);
    const auto* next = reinterpret_cast<const wchar_t*>(text.utf16());
    qsizetype left = text.size();
    while (left > 0) {
        // Counted in UTF-16 units: 20000 go out as 8192, 8192 and 3616 if no pair is split and
        // each call writes its whole chunk.
        qsizetype chunk = std::min(left, MostConsoleChunk);
        // A character of two units stays whole.
        if (chunk < left && QChar::isHighSurrogate(next[chunk - 1])) --chunk;
        DWORD written = 0;
        if (!WriteConsoleW(console, next, static_cast<DWORD>(chunk), &written, nullptr) ||
            written == 0)
            break;
        next += written;
        left -= written;
    }
    return true;
}

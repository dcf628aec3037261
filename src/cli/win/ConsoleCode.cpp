#include "cli/win/ConsoleCode.h"

#include "base/Messages.h"

#include <windows.h>

std::optional<QString> readCodeFromTerminal()
{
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
    return QString::fromWCharArray(typed, static_cast<qsizetype>(count)).trimmed();
}

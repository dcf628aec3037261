// The access-code login: the code frame, the recovery exchange and the single retry.
#pragma once

#include <QString>

class TComPort;
class TPasswordDlg;

inline constexpr int RecoveryAttempts = 6;

// What a login works on; the main window owns all of it.
struct TerminalLoginContext {
    TComPort& port;
    bool& terminalLoginOpen;
    TPasswordDlg& dialog;
};

// One code frame: the code right-aligned in five characters, "0"-filled, then CR.
// 0 when the terminal answered "*", -1 otherwise.
int sendAccessCode(const QString& code);

// Makes sure a login is open: 0 when one is open afterwards, -1 when not (any message shown
// here). A port that cannot be opened raises EComPort.
int openTerminalLogin(const TerminalLoginContext& context, bool askCode);

// The five characters that go out for a typed code.
QByteArray accessCodeFrameText(const QString& code);

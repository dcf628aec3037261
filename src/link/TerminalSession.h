// The one connection to the terminal: the port, the link over it, the login and the remote
// connection, with the state that says which of them is open.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "link/TComPort.h"
#include "link/TerminalLink.h"

inline constexpr int RecoveryAttempts = 6;

// What the login and the remote command ask of the user; the window answers with its dialogs.
class SessionDialogs
{
public:
    // The access-code dialog: the code typed, or nothing when it was abandoned.
    virtual std::optional<QString> askAccessCode() = 0;
    // The connect dialog, which sends the connect frame itself: true when the remote terminal
    // answered.
    virtual bool askRemoteConnection() = 0;

protected:
    ~SessionDialogs() = default;
};

// How a login attempt ended.
enum class Login {
    Open,            // a login is open: cell frames may follow
    NoCode,          // no code was given (the dialog was abandoned): nothing was sent
    NoCommunication, // the terminal did not take the code or said nothing
};

class TerminalSession
{
public:
    TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    TComPort ComPort1;
    TerminalLink link;
    bool terminalLoginOpen = false; // the terminal has taken the code; cell frames may follow
    bool askAccessCode = true;      // off while a remote terminal is connected
    bool remoteConnected = false;   // a remote terminal answers through the local one
    SessionDialogs* dialogs = nullptr;
    // Told in a line why a login failed, naming the device: the terminal said nothing at all,
    // or it answered but did not take the code. The window shows it in its status bar.
    std::function<void(const QString&)> statusListener;

    // Close the port if open, open it, make it the link's port. Raises EComPort.
    void openLink();
    // Makes sure a login is open; the caller says why when none is. A port that cannot be opened
    // raises EComPort with the login still closed.
    [[nodiscard]] Login openTerminalLogin(bool askCode);
    // One code frame: the code right-aligned in five characters, "0"-filled, then CR.
    // 0 when the terminal answered "*", -1 otherwise.
    int sendAccessCode(const QString& code);
    // The remote button: opens the port without a code when no login is open, then disconnects
    // when connected ("A", CR answered 13) or asks for a connection.
    void toggleRemoteConnection();
    // "0", CR over this session's open port when a login is open; failures are not reported,
    // because the program is ending.
    void endTerminalLogin();
    // A port choice: closes the port and ends the login; the port is opened by the next command.
    void choosePort(const QString& name);

private:
    // One code frame; `heard` turns true when any byte came back.
    bool codeAccepted(const QString& code, bool& heard);
};

// The five characters that go out for a typed code.
QByteArray accessCodeFrameText(const QString& code);

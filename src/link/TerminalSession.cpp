#include "link/TerminalSession.h"

#include "base/Messages.h"
#include "link/ConnectFrame.h"
#include "link/Frames.h"

using frames::Frame;

// The listener captures this, which holds because a session cannot be copied and owns the port
// that keeps the listener.
TerminalSession::TerminalSession()
{
    // A port that failed has been closed: the next command must open it and log in again.
    ComPort1.setFailureListener([this] { terminalLoginOpen = false; });
}

void TerminalSession::openLink()
{
    link.open(ComPort1);
}

QByteArray accessCodeFrameText(const QString& code)
{
    const QByteArray typed = code.toLatin1();
    if (typed.size() >= frames::AccessCodeLength) return typed.right(frames::AccessCodeLength);
    return QByteArray(frames::AccessCodeLength - typed.size(), '0') + typed;
}

int TerminalSession::sendAccessCode(const QString& code)
{
    bool heard = false;
    return codeAccepted(code, heard) ? 0 : -1;
}

bool TerminalSession::codeAccepted(const QString& code, bool& heard)
{
    const FrameReply reply = link.exchange(Frame::AccessCode, accessCodeFrameText(code));
    // Stays true once a byte has come back in any try, since at(0) is -1 only when none did; the
    // caller uses it to tell a refusal from silence.
    heard = heard || reply.at(0) >= 0;
    return reply.sent && reply.at(0) == frames::CodeAccepted;
}

Login TerminalSession::openTerminalLogin(bool askCode)
{
    // A network server that closed the connection since the last command took the login with
    // it: the port opens again and the terminal is logged in anew.
    if (terminalLoginOpen && !ComPort1.connected()) terminalLoginOpen = false;
    if (terminalLoginOpen) {
        link.beginCommand();
        return Login::Open;
    }
    if (askCode && !dialogs) return Login::NoCode;
    {
        // The port opens before the code is asked, sending nothing: a missing or busy adapter is
        // said before the installer types a code.
        const TerminalWait opening(link);
        openLink();
    }
    std::optional<QString> code;
    if (askCode) {
        code = dialogs->askAccessCode();
        if (!code) {
            ComPort1.close(); // as it was: nothing was asked of the terminal
            return Login::NoCode;
        }
    }
    std::optional<TerminalWait> waiting(std::in_place, link);
    link.beginCommand();
    bool heard = false;
    if (askCode && !codeAccepted(*code, heard)) {
        // Bring a confused terminal back to where it takes a code, then try the code once more.
        bool accepted = false;
        for (int i = 0; i < RecoveryAttempts; ++i) {
            const int reply = link.exchange(Frame::Recovery).at(0);
            heard = heard || reply >= 0;
            if (reply == frames::RecoveryReady) {
                accepted = codeAccepted(*code, heard);
                break;
            }
        }
        if (!accepted) {
            terminalLoginOpen = false;
            waiting.reset(); // the wait is over before the caller asks for the user's attention
            if (statusListener) {
                const QString device = TComPort::systemDevice(ComPort1.port());
                statusListener(
                    (heard ? texts::TerminalRefusedCode : texts::TerminalSilent).arg(device));
            }
            return Login::NoCommunication;
        }
    }
    terminalLoginOpen = true;
    return Login::Open;
}

void TerminalSession::toggleRemoteConnection()
{
    if (!terminalLoginOpen) {
        const TerminalWait waiting(link);
        openLink();
        terminalLoginOpen = true;
    }
    if (remoteConnected) {
        const TerminalWait waiting(link);
        link.beginCommand();
        if (sendDisconnectFrame(link)) {
            remoteConnected = false;
            askAccessCode = true;
            terminalLoginOpen = false;
        }
        return;
    }
    if (dialogs && dialogs->askRemoteConnection()) {
        remoteConnected = true;
        askAccessCode = false;
    }
}

void TerminalSession::endTerminalLogin()
{
    if (!terminalLoginOpen || link.linkPort() != &ComPort1 || !ComPort1.connected()) return;
    try {
        link.beginCommand();
        link.exchange(Frame::EndOfLogin);
    } catch (...) {
    }
}

void TerminalSession::choosePort(const QString& name)
{
    ComPort1.setPort(name);
    if (ComPort1.connected()) ComPort1.close();
    // Cleared even when the same name is chosen again, because the port has been closed and the
    // next command must log in anew.
    terminalLoginOpen = false;
}

/*
 * Logs in to the terminal with an access code typed by the user. openTerminalLogin() asks for the
 * code before it touches the port, so an abandoned dialog sends nothing, and then tries the code,
 * falling back on recovery frames and one more try. The caller's terminalLoginOpen flag is set
 * only at the end, so an EComPort on the way leaves it false.
 */
#include "link/TerminalLogin.h"

#include <QDialog>

#include "link/Frames.h"
#include "link/LinkTexts.h"
#include "link/Prompts.h"
#include "link/TPasswordDlg.h"
#include "link/TerminalLink.h"

using frames::Frame;

QByteArray accessCodeFrameText(const QString& code)
{
    const QByteArray typed = code.toLatin1();
    // A longer code keeps its last characters: with a length of five, "123456" goes out as "23456"
    // and "12" as "00012".
    if (typed.size() >= frames::AccessCodeLength) return typed.right(frames::AccessCodeLength);
    return QByteArray(frames::AccessCodeLength - typed.size(), '0') + typed;
}

int sendAccessCode(const QString& code)
{
    const FrameReply reply = terminalLink().exchange(Frame::AccessCode, accessCodeFrameText(code));
    return reply.sent && reply.at(0) == frames::CodeAccepted ? 0 : -1;
}

namespace
{

// Brings a confused terminal back to where it takes a code, then tries the code once more.
bool recoverAndRetry(const QString& code)
{
    for (int i = 0; i < RecoveryAttempts; ++i) {
        // The first ready answer settles the result: the code is sent once more and no further
        // recovery frame follows, even if it is refused.
        if (terminalLink().exchange(Frame::Recovery).at(0) == frames::RecoveryReady)
            return sendAccessCode(code) == 0;
    }
    return false;
}

} // namespace

int openTerminalLogin(const TerminalLoginContext& context, bool askCode)
{
    if (context.terminalLoginOpen) return 0;
    if (askCode && prompts().exec(context.dialog) != QDialog::Accepted) return -1;
    terminalLink().open(context.port);
    if (askCode) {
        const QString code = context.dialog.code();
        if (sendAccessCode(code) != 0 && !recoverAndRetry(code)) {
            context.terminalLoginOpen = false;
            prompts().message(texts::ErrorTitle, texts::NoCommunication);
            return -1;
        }
    }
    context.terminalLoginOpen = true;
    return 0;
}

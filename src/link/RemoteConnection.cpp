/*
 * Turns one press into a disconnect or a connect, chosen by remoteConnected(), once the port has
 * been opened if no login was open.
 */
#include "link/RemoteConnection.h"

#include "link/ConnectFrame.h"
#include "link/Prompts.h"
#include "link/TerminalLink.h"

void toggleRemoteConnection(const RemoteConnectionContext& context)
{
    if (!context.terminalLoginOpen) {
        terminalLink().open(context.port);
        context.terminalLoginOpen = true;
    }
    if (remoteConnected()) {
        // On false the flags stay as they are, so the next press tries to disconnect again.
        if (sendDisconnectFrame()) {
            setRemoteConnected(false);
            context.askAccessCode = true;
            context.terminalLoginOpen = false;
        }
        return;
    }
    if (prompts().exec(context.connectForm) == ConnectResultYes) {
        setRemoteConnected(true);
        context.askAccessCode = false;
    }
}

// Connecting to and disconnecting from a remote terminal through the local one.
#pragma once

class QDialog;
class TComPort;

// What the remote command works on; the main window owns all of it.
struct RemoteConnectionContext {
    TComPort& port;
    bool& terminalLoginOpen;
    bool& askAccessCode;
    QDialog& connectForm; // ends with ConnectResultYes when the remote terminal answered
};

inline constexpr int ConnectResultYes = 6;
inline constexpr int ConnectResultNo = 7;

// The remote button: opens the port without a code when no login is open, then disconnects
// when connected ("A", CR answered 13) or shows the connect dialog. Leaves remoteConnected()
// and the flags as the outcome says; the caller gives the button its face from remoteConnected().
void toggleRemoteConnection(const RemoteConnectionContext& context);

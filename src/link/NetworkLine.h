// The line to a terminal on a network serial server: a TCP connection, with the Telnet
// COM-PORT-OPTION (RFC 2217) setting the server's port to the terminal's line, or bytes only.
// TComPort's line operations go here for a port named rfc2217://HOST:PORT or socket://HOST:PORT.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "link/NetworkAddress.h"
#include "link/Rfc2217.h"

class QTcpSocket;

class NetworkLine
{
public:
    // How long a connection may take to be made (the name's lookup not counted), and how long
    // the server may take over the line settings.
    static constexpr int ConnectTimeoutMs = 5000;
    static constexpr int NegotiationTimeoutMs = 3000;
    // Added to every read's time-out: the network's round trip comes on top of the terminal's.
    static constexpr int NetworkAllowanceMs = 500;

    explicit NetworkLine(NetworkAddress address);
    ~NetworkLine();
    NetworkLine(const NetworkLine&) = delete;
    NetworkLine& operator=(const NetworkLine&) = delete;

    // Connects and, over RFC 2217, sets the line; the hook runs now and then meanwhile. Nothing
    // when the line is ready, otherwise why not in the installer's words.
    std::optional<QString> open(const std::function<void()>& waitHook);
    // The last bytes written leave before the connection closes.
    void close();
    // Whether the server still holds the connection (a look at the socket, no wait).
    bool connected() const;
    // Up to count of the terminal's bytes within timeoutMs (plus the allowance); -1 when the
    // connection failed, errorText() saying why.
    int read(char* buffer, int count, int timeoutMs, const std::function<void()>& waitHook);
    // count when taken, 0 when not within the time-out, -1 when the connection failed.
    int write(const char* buffer, int count, int timeoutMs);
    QString errorText() const { return error_; }

private:
    // Takes what the server sent into the terminal's bytes, answering its Telnet requests.
    bool takeArrived();
    // Waits up to ms for more from the server in slices, the hook between; false on a failure.
    bool waitForMore(int ms, const std::function<void()>& waitHook);
    std::optional<QString> negotiate(const std::function<void()>& waitHook);
    // False when not all left within the time-out; error_ says why when the connection failed.
    bool send(const QByteArray& bytes, int timeoutMs = ConnectTimeoutMs);

    NetworkAddress address_;
    std::unique_ptr<QTcpSocket> socket_;
    rfc2217::Decoder decoder_;
    QByteArray arrived_; // the terminal's bytes not yet read
    QString error_;
};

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

class QHostInfo;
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
    // How long the name's lookup may take before the open gives up on it.
    static constexpr int LookupLimitMs = 30000;
    // What the socket takes in ahead of us: past it the server is held back by TCP itself.
    static constexpr qint64 ReadBufferBytes = 4096;
    // What a server may send between two of our frames, Telnet included, and the terminal's
    // bytes not yet read that the line may hold: a reply is a few bytes, so far more than this is
    // a server sending what no terminal says.
    static constexpr qsizetype MaxPendingBytes = 16384;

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
    // count when taken, -1 when the connection failed or the server did not take them within the
    // time-out (a stream cut inside a frame is no use afterwards).
    int write(const char* buffer, int count, int timeoutMs);
    // Drops what the server sent since the last read (a reply that came too late, a stray byte):
    // a command's first frame must not read it as its answer. Nothing goes to the server.
    void discardInput();
    QString errorText() const { return error_; }

    // How the name is looked up, and how long it may take: a test's stand-in for a name server
    // that does not answer. The system's lookup and LookupLimitMs unless set.
    using NameLookup = std::function<QHostInfo(const QString& host)>;
    static void setNameLookup(NameLookup lookup, int limitMs);

private:
    // Takes what the server sent into the terminal's bytes, answering its Telnet requests.
    bool takeArrived();
    // takeArrived() for all that has come already, without waiting; false on a failure (past the
    // bounds at the latest).
    bool takeWaiting();
    // Waits up to ms for more from the server in slices, the hook between; false on a failure.
    bool waitForMore(int ms, const std::function<void()>& waitHook);
    std::optional<QString> negotiate(const std::function<void()>& waitHook);
    // False when not all left within the time-out or the connection failed; error_ says why.
    bool send(const QByteArray& bytes, int timeoutMs = ConnectTimeoutMs);
    // Ends the line's use with a reason in our own words, naming the server; false.
    bool fail(const QString& said);

    NetworkAddress address_;
    std::unique_ptr<QTcpSocket> socket_;
    rfc2217::Decoder decoder_;
    QByteArray arrived_;    // the terminal's bytes not yet read
    qsizetype unasked_ = 0; // bytes the server sent since our last frame, Telnet included
    QString error_;
    bool errorSaid_ = false; // error_ is a whole sentence of ours, not the socket's words
};

// A port on a network serial server, named as a URL: rfc2217://HOST:PORT (the line set over
// Telnet's COM-PORT-OPTION) or socket://HOST:PORT (bytes only; the server's own line settings).
#pragma once

#include <QString>
#include <optional>

struct NetworkAddress {
    enum class Kind { Rfc2217, Socket };
    Kind kind = Kind::Rfc2217;
    QString host; // a name or an address; IPv6 written without its brackets
    quint16 port = 0;

    // "host:port" as the user wrote it, brackets around an IPv6 address.
    QString hostAndPort() const;
    // The same server under the other scheme, for a message that says which one to use.
    QString url(Kind as) const;
};

// Whether the port name is meant as a network address (the scheme is one of ours), however well
// formed the rest is.
bool isNetworkPortName(const QString& name);
// The address, or nothing when the name is not a well-formed rfc2217:// or socket:// URL with a
// host and a port number from 1 to 65535.
std::optional<NetworkAddress> parseNetworkAddress(const QString& name);

/*
 * Turns a port name into a network address and an address back into text. The scheme alone decides
 * whether a name is meant for the network; the parser asks that first, then accepts only a
 * strictly valid URL.
 */
#include "link/NetworkAddress.h"

#include <QUrl>

namespace
{

const QString Rfc2217Scheme = QStringLiteral("rfc2217");
const QString SocketScheme = QStringLiteral("socket");

} // namespace

QString NetworkAddress::hostAndPort() const
{
    // Without brackets the port's colon would read as part of an IPv6 address: ::1 with port 4000
    // becomes [::1]:4000.
    const QString shownHost = host.contains(u':') ? u'[' + host + u']' : host;
    return QStringLiteral("%1:%2").arg(shownHost).arg(port);
}

QString NetworkAddress::url(Kind as) const
{
    return (as == Kind::Rfc2217 ? Rfc2217Scheme : SocketScheme) + QStringLiteral("://") +
           hostAndPort();
}

bool isNetworkPortName(const QString& name)
{
    const QString scheme = name.section(u':', 0, 0).toLower();
    return name.contains(QStringLiteral("://")) &&
           (scheme == Rfc2217Scheme || scheme == SocketScheme);
}

std::optional<NetworkAddress> parseNetworkAddress(const QString& name)
{
    if (!isNetworkPortName(name)) return std::nullopt;
    // port() is -1 when the URL names none, so the lower bound below refuses that along with port
    // 0.
    const QUrl url(name, QUrl::StrictMode);
    // Nothing but the server: a path, a query or a user would be silently dropped otherwise.
    if (!url.isValid() || url.host().isEmpty() || url.port() < 1 || !url.userInfo().isEmpty() ||
        !(url.path().isEmpty() || url.path() == u'/') || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    NetworkAddress address;
    address.kind = url.scheme().toLower() == Rfc2217Scheme ? NetworkAddress::Kind::Rfc2217
                                                           : NetworkAddress::Kind::Socket;
    address.host = url.host();
    address.port = static_cast<quint16>(url.port());
    return address;
}

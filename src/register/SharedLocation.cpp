#include "register/SharedLocation.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace siteregister
{
namespace
{

// A URI cut where its user information ends: at the last '@' before the query, so that a
// password holding '@' or '/' stays whole.
struct UriParts {
    QString scheme; // "postgresql://"
    bool hasUserInfo = false;
    QString user;
    std::optional<QString> password;
    QString rest; // host, port, path and query, as written
};

std::optional<UriParts> partsOf(const QString& location)
{
    if (!location.startsWith(QLatin1String("postgresql://")) &&
        !location.startsWith(QLatin1String("postgres://")))
        return std::nullopt;
    const qsizetype start = location.indexOf(QLatin1String("://")) + 3;
    UriParts parts;
    parts.scheme = location.left(start);
    const QString body = location.mid(start);
    const qsizetype query = body.indexOf(u'?');
    const qsizetype at = body.left(query < 0 ? body.size() : query).lastIndexOf(u'@');
    if (at < 0) {
        parts.rest = body;
        return parts;
    }
    parts.hasUserInfo = true;
    const QString info = body.left(at);
    const qsizetype colon = info.indexOf(u':');
    parts.user = colon < 0 ? info : info.left(colon);
    if (colon >= 0) parts.password = info.mid(colon + 1);
    parts.rest = body.mid(at + 1);
    return parts;
}

// The parameters that carry a secret.
bool isSecret(const QString& key)
{
    return key == QLatin1String("password") || key == QLatin1String("sslpassword");
}

// As written, percent-escapes kept; the characters a URI's user information may not hold bare
// escaped.
QString escaped(const QString& part)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(QUrl::fromPercentEncoding(part.toUtf8())));
}

// Quoted as libpq's conninfo reads a value: in single quotes, a quote or backslash escaped.
QString conninfoValue(QString value)
{
    value.replace(u'\\', QLatin1String("\\\\"));
    value.replace(u'\'', QLatin1String("\\'"));
    return u'\'' + value + u'\'';
}

} // namespace

QString shownLocation(const QString& location)
{
    const std::optional<UriParts> parts = partsOf(location);
    if (!parts) return location;
    QString shown = parts->scheme;
    if (!parts->user.isEmpty()) shown += parts->user + u'@';
    const qsizetype query = parts->rest.indexOf(u'?');
    if (query < 0) return shown + parts->rest;
    shown += parts->rest.left(query);
    QStringList kept;
    for (const QString& item : parts->rest.mid(query + 1).split(u'&')) {
        const QString key = QUrl::fromPercentEncoding(item.section(u'=', 0, 0).toUtf8());
        if (!isSecret(key)) kept << item;
    }
    return kept.isEmpty() ? shown : shown + u'?' + kept.join(u'&');
}

QUrl sharedLocationUrl(const QString& location)
{
    const std::optional<UriParts> parts = partsOf(location);
    if (!parts) return QUrl(location);
    QString uri = parts->scheme;
    if (parts->hasUserInfo) {
        uri += escaped(parts->user);
        if (parts->password) uri += u':' + escaped(*parts->password);
        uri += u'@';
    }
    return QUrl(uri + parts->rest);
}

QString libpqOptions(const QList<QPair<QString, QString>>& query)
{
    // A server that stops answering is given up within seconds, and a statement that waits on a
    // lock, or a transaction left open, ends on the server rather than holding the program.
    QList<QPair<QString, QString>> options{
        {QStringLiteral("connect_timeout"), QStringLiteral("2")},
        {QStringLiteral("keepalives"), QStringLiteral("1")},
        {QStringLiteral("keepalives_idle"), QStringLiteral("5")},
        {QStringLiteral("keepalives_interval"), QStringLiteral("2")},
        {QStringLiteral("keepalives_count"), QStringLiteral("3")},
        {QStringLiteral("tcp_user_timeout"), QStringLiteral("5000")},
        {QStringLiteral("options"), QStringLiteral("-c statement_timeout=3000 -c lock_timeout=1000 "
                                                   "-c idle_in_transaction_session_timeout=10000")},
    };
    static const QRegularExpression keyword(QStringLiteral("^[a-z0-9_]+$"));
    for (const QPair<QString, QString>& item : query) {
        const QString& key = item.first;
        const QString& value = item.second;
        if (key == QLatin1String("host")) continue; // the server, named as the host
        // QPSQL turns every ';' of its options into a space, quotes or not, and a NUL would end
        // the conninfo there; and a key is a keyword. What cannot reach
        // libpq as written fails the connection, saying which one, rather than connect as the URI
        // did not say.
        if (!keyword.match(key).hasMatch()) {
            options.append({QStringLiteral("unusable_parameter_name_in_the_uri"), {}});
            continue;
        }
        if (value.contains(u';') || value.contains(QChar(0))) {
            options.append({key + QLatin1String("_holds_a_character_qb7_cannot_pass"), {}});
            continue;
        }
        auto given = std::find_if(options.begin(), options.end(),
                                  [&key](const auto& option) { return option.first == key; });
        if (given == options.end())
            options.append({key, value});
        else if (key == QLatin1String("options"))
            given->second += u' ' + value;
        else
            given->second = value;
    }
    QStringList pairs;
    for (const auto& [key, value] : options)
        pairs << key + u'=' + conninfoValue(value);
    return pairs.join(u';');
}

} // namespace siteregister

/*
 * Decodes the whole input first and gives up if it is not valid UTF-8. After that each line that
 * is not blank or a comment is cut into key and value and ends as an entry or as one error. A bad
 * line does not stop the rest, so the result can hold entries and errors together.
 */
#include "base/ConfigText.h"
#include "base/Messages.h"

#include <QHash>
#include <QStringDecoder>

namespace
{

// Zero is a digit's value, so -1 marks a character that is none.
int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    return -1;
}

// The quoted value starting at text[0] == '"', up to its closing quote, after which only
// spaces and a comment may follow. Empty error when it parsed.
QString unquote(QStringView text, QString& value)
{
    value.clear();
    qsizetype i = 1;
    for (;; ++i) {
        if (i >= text.size()) return texts::CliQuoteMissing;
        const QChar c = text[i];
        if (c == u'"') break;
        if (c != u'\\') {
            value += c;
            continue;
        }
        // A backslash at the very end has nothing to escape and leaves the quote open.
        if (++i >= text.size()) return texts::CliQuoteMissing;
        const QChar e = text[i];
        if (e == u'"' || e == u'\\') {
            value += e;
        } else if (e == u'x' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
                   hexDigit(text[i + 2]) >= 0) {
            // \x41 gives 4 * 16 + 1 = 65, the letter A. The index then rests on the second digit,
            // and the loop's own step moves past it.
            value += QChar(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            return texts::CliUnknownEscape.arg(e);
        }
    }
    const QStringView rest = text.mid(i + 1).trimmed();
    if (!rest.isEmpty() && !rest.startsWith(u'#')) return texts::CliTextAfterQuote;
    return {};
}

} // namespace

ParsedText parseConfigText(const QByteArray& utf8)
{
    ParsedText out;
    // The default flags drop a leading byte-order mark.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(utf8);
    if (decoder.hasError()) {
        out.errors << texts::CliNotUtf8;
        return out;
    }
    QHash<QString, int> seen;
    const QStringList lines = text.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const int number = static_cast<int>(n) + 1;
        auto error = [&](const QString& why) {
            out.errors << texts::CliLineError.arg(number).arg(why);
        };
        QStringView line = QStringView(lines[n]);
        if (line.endsWith(u'\r')) line.chop(1);
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        // The first '=' divides the line, so a value may hold more of them: a = b=c gives key a
        // and value b=c.
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) {
            error(texts::CliNoKeyValue);
            continue;
        }
        TextEntry entry{number, line.left(eq).trimmed().toString(), {}};
        if (entry.key.isEmpty()) {
            error(texts::CliKeyMissing);
            continue;
        }
        const QStringView raw = line.mid(eq + 1).trimmed();
        if (raw.startsWith(u'"')) {
            if (const QString why = unquote(raw, entry.value); !why.isEmpty()) {
                // Both arguments go in with one call, so a %2 inside the key is not taken for a
                // place marker.
                error(QStringLiteral("%1: %2").arg(entry.key, why));
                continue;
            }
        } else {
            // Unquoted: the text up to a comment, without the spaces around it.
            const qsizetype hash = raw.indexOf(u'#');
            // Backslashes stay as typed here, 5 # five gives 5, and nothing after the '=' gives an
            // empty value.
            entry.value = (hash < 0 ? raw : raw.left(hash)).trimmed().toString();
        }
        // The first setting of a key stays. Keys are noted only after their value parsed, so a
        // line refused for its value does not turn a later one into a repeat.
        if (const auto earlier = seen.constFind(entry.key); earlier != seen.cend()) {
            error(texts::CliKeySetAgain.arg(entry.key).arg(*earlier));
            continue;
        }
        seen.insert(entry.key, number);
        out.entries.push_back(std::move(entry));
    }
    return out;
}

QString textLine(const QString& key, const QString& value)
{
    return key + QStringLiteral(" = ") + quotedValue(value);
}

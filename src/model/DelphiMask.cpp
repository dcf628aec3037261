/*
 * Translates a mask in one pass, building Qt's mask string and a per-position description side by
 * side. The text is first split into mask, save flag and blank; then each mask character becomes
 * an input letter, a literal or a case command. Case commands and the leading mark take no
 * position, so the Qt string can be longer than the lists that describe it.
 */
#include "model/DelphiMask.h"

namespace
{

// Delphi input letter -> Qt input letter. Qt swaps 0 and 9 and names letter-or-digit N.
std::optional<QChar> qtInputLetter(QChar c)
{
    switch (c.unicode()) {
    case '0':
        return u'9';
    case '9':
        return u'0';
    case 'A':
        return u'N';
    case 'a':
        return u'n';
    case 'L':
        return u'A';
    case 'l':
        return u'a';
    case 'C':
        return u'X';
    case 'c':
        return u'x';
    case '#':
        return u'#';
    default:
        return std::nullopt;
    }
}

// Characters that Qt reads as mask commands and so must be quoted when meant literally.
bool qtReserved(QChar c)
{
    // D, H and B are plain characters in the source notation but input letters in Qt, so a literal
    // H must go out as "\H".
    return QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\;").contains(c);
}

// Splits "mask;save;blank" from the right, so a blank of ';' or ' ' is kept.
void splitFields(const QString& text, QString& mask, QString& save, QString& blank)
{
    mask = text;
    const qsizetype last = text.lastIndexOf(u';');
    if (last < 0) return;
    // With a single semicolon the part after it is the save flag: "000;0" gives mask "000" and
    // save "0", and the blank stays empty.
    const qsizetype previous = last > 0 ? text.lastIndexOf(u';', last - 1) : -1;
    if (previous < 0) {
        mask = text.left(last);
        save = text.mid(last + 1);
        return;
    }
    mask = text.left(previous);
    save = text.mid(previous + 1, last - previous - 1);
    blank = text.mid(last + 1);
}

} // namespace

DelphiMask parseDelphiMask(const QString& text)
{
    DelphiMask result;
    QString mask, save, blank;
    splitFields(text, mask, save, blank);
    // Only an explicit "0" turns this off; a mask without the part saves its literals.
    result.saveLiterals = save != QStringLiteral("0");
    if (!blank.isEmpty()) result.blank = blank.at(0);
    if (mask.isEmpty()) return result;

    QString qt;
    // Adds to positions and letters together, which keeps the two lists the same length. The
    // quoting backslash goes into the Qt string alone.
    const auto literal = [&](QChar c) {
        if (qtReserved(c)) qt += u'\\';
        qt += c;
        result.positions.append(c);
        result.letters += QChar();
    };
    // Example: "!99.0" skips the mark and gives "00.9", with positions none, none, '.', none. The
    // pair "<>" has to be tested before a single '<', or it would come out as two case commands.
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == u'!') continue;
        if (c == u'<' && i + 1 < mask.size() && mask.at(i + 1) == u'>') {
            qt += u'!'; // case conversion off
            ++i;
        } else if (c == u'>' || c == u'<') {
            qt += c;
        } else if (c == u'\\' && i + 1 < mask.size()) {
            // Stepping over the quoted character here keeps it from being read as an input letter
            // on the next turn. A backslash at the very end has nothing to quote and becomes a
            // literal itself.
            literal(mask.at(++i));
        } else if (c == u'_') {
            literal(u' ');
        } else if (const auto letter = qtInputLetter(c)) {
            qt += *letter;
            result.positions.append(std::nullopt);
            result.letters += c;
        } else {
            literal(c);
        }
    }
    result.qtMask = qt + u';' + result.blank;
    return result;
}

/*
 * Lays a text into the positions of an edit mask and reads the result back in fixed form. Laid
 * positions have one character for each mask position: the literal, a character of the text, or
 * the blank where nothing was placed. maskedText runs the chain: setIntoMask turns the spaces of a
 * fixed-form text back into blanks, laidIntoMask places the characters, and fixedForm turns blanks
 * into spaces. Completeness is tested on the laid positions, before that last step.
 */
#include "model/MaskedText.h"

#include <algorithm>

namespace model
{

namespace
{

// Whether an input position of this mask letter takes the character. Optional positions also
// take the blank.
bool takes(QChar letter, QChar c, QChar blank)
{
    switch (letter.unicode()) {
    case '0':
        return c.isNumber();
    case '9':
        return c.isNumber() || c == blank;
    case 'A':
        return c.isLetterOrNumber();
    case 'a':
        return c.isLetterOrNumber() || c == blank;
    case 'L':
        return c.isLetter();
    case 'l':
        return c.isLetter() || c == blank;
    case 'C':
        return c.isPrint() && c != blank;
    case 'c':
        return c.isPrint() || c == blank;
    case '#':
        return c.isNumber() || c == u'+' || c == u'-' || c == blank;
    default:
        return false;
    }
}

bool isLiteral(const DelphiMask& mask, qsizetype i)
{
    return mask.positions[i].has_value();
}

// The empty field: literals in place, the blank elsewhere.
QString cleared(const DelphiMask& mask)
{
    QString out;
    for (qsizetype i = 0; i < mask.positions.size(); ++i)
        out += isLiteral(mask, i) ? *mask.positions[i] : mask.blank;
    return out;
}

bool isFixedForm(const DelphiMask& mask, const QString& text)
{
    if (text.size() != mask.positions.size()) return false;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (isLiteral(mask, i) && text[i] != *mask.positions[i]) return false;
    return true;
}

} // namespace

QString laidIntoMask(const DelphiMask& mask, const QString& text)
{
    const QString fill = cleared(mask);
    const qsizetype n = mask.positions.size();
    QString out;
    qsizetype i = 0;
    for (qsizetype k = 0; k < text.size() && i < n; ++k) {
        const QChar c = text[k];
        if (isLiteral(mask, i)) {
            // A literal position takes its own character, or is stepped over.
            out += *mask.positions[i++];
            // The character was not this literal, so it is tried again at the next position:
            // "192168" gives "192.168.___.___".
            if (c != fill[i - 1]) --k;
            continue;
        }
        if (takes(mask.letters[i], c, mask.blank)) {
            out += c;
            ++i;
            continue;
        }
        // A separator typed early jumps to it; a character that fits a later position goes there;
        // any other is dropped.
        qsizetype at = i;
        while (at < n && !(isLiteral(mask, at) && *mask.positions[at] == c))
            ++at;
        if (at < n) {
            const bool repeated =
                text.size() == 1 && i > 0 && isLiteral(mask, i - 1) && *mask.positions[i - 1] == c;
            if (!repeated) {
                out += fill.mid(i, at - i + 1);
                i = at + 1;
            }
            continue;
        }
        at = i;
        // Input positions skipped on the way stay blank: with the mask 9l, "x" gives "_x". When no
        // later position takes the character, i stays and the character is lost.
        while (at < n && (isLiteral(mask, at) || !takes(mask.letters[at], c, mask.blank)))
            ++at;
        if (at < n) {
            out += fill.mid(i, at - i);
            out += c;
            i = at + 1;
        }
    }
    // The rest is filled up, so the result has the mask's full length even for an empty text.
    return out + fill.mid(i);
}

QString fixedForm(const DelphiMask& mask, const QString& positions)
{
    QString out;
    for (qsizetype i = 0; i < mask.positions.size(); ++i) {
        if (isLiteral(mask, i)) {
            if (mask.saveLiterals) out += *mask.positions[i];
            continue;
        }
        const QChar c = i < positions.size() ? positions[i] : mask.blank;
        out += c == mask.blank ? QChar(u' ') : c;
    }
    // With saved literals the outer spaces stay, because isFixedForm knows such a text again by
    // its full length.
    return mask.saveLiterals ? out : out.trimmed();
}

QString setIntoMask(const DelphiMask& mask, const QString& text)
{
    QString raw = text;
    // Without this a space would be dropped and the text would slide left: " 12" in the mask 999
    // stays "_12" instead of becoming "12_".
    if (isFixedForm(mask, text))
        for (qsizetype i = 0; i < raw.size(); ++i)
            if (!isLiteral(mask, i) && raw[i] == u' ') raw[i] = mask.blank;
    return laidIntoMask(mask, raw);
}

QString maskedText(const DelphiMask& mask, const QString& text)
{
    if (mask.isEmpty()) return text;
    return fixedForm(mask, setIntoMask(mask, text));
}

// Needs laid positions, not a fixed form, since an optional digit takes the blank but no space.
// With the blank _, "12_" is complete in 999 and not in 000.
bool isComplete(const DelphiMask& mask, const QString& positions)
{
    if (positions.size() != mask.positions.size()) return false;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        if (isLiteral(mask, i)) {
            if (positions[i] != *mask.positions[i]) return false;
        } else if (!takes(mask.letters[i], positions[i], mask.blank)) {
            return false;
        }
    }
    return true;
}

qsizetype inputPositions(const DelphiMask& mask)
{
    return std::count_if(mask.positions.cbegin(), mask.positions.cend(),
                         [](const auto& literal) { return !literal.has_value(); });
}

} // namespace model

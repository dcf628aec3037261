/*
 * Works out what a value typed for a field would leave in its editor field, and stores it only if
 * it would stand there unchanged. setTyped is the whole path: typedForm brings numbers and
 * addresses into the form of their mask, typeIn applies the control's limits, incompleteness tests
 * the required positions, and setShownText then writes the cells. A refusal on the way ends the
 * path before the configuration is touched. The rules these steps consult are derived once from
 * the field table and share its indices.
 */
#include "model/Typing.h"

#include <QRegularExpression>

#include "base/FieldText.h"
#include "base/Messages.h"
#include "base/QuotedText.h"
#include "model/FieldTable.h"
#include "model/FieldText.h"
#include "model/MaskedText.h"

namespace model
{

namespace
{

constexpr int ByteMax = 255;
// A line edit's own limit where the form gives none.
constexpr int LineEditMaxLength = 32767;

TypingRules rulesOf(const Field& f)
{
    TypingRules r;
    switch (f.kind) {
    case FieldKind::Flag:
    case FieldKind::NonZeroFlag:
        r.control = Control::CheckBox;
        break;
    case FieldKind::Choice:
        r.control = Control::RadioGroup;
        break;
    case FieldKind::ItemNumber:
    case FieldKind::ItemIndex:
        r.control = Control::List;
        break;
    default:
        // The control has to be settled before clampsTo255 below reads it. A mask wins over items.
        r.control = !f.mask.isEmpty()    ? Control::MaskedEdit
                    : !f.items.isEmpty() ? Control::EditableList
                                         : Control::Edit;
        break;
    }
    r.hexDigits = f.kind == FieldKind::HexByte;
    r.messageCharacters = f.kind == FieldKind::MessageText;
    r.clampsTo255 = f.kind == FieldKind::DecimalByte && r.control == Control::MaskedEdit;
    r.address = f.kind == FieldKind::IpAddress;
    // AsciiDigits stays out: typedForm strips and pads the zeros of a number, while those in front
    // of such digits are left as typed.
    r.number = f.kind == FieldKind::AsciiNumber || f.kind == FieldKind::DecimalByte ||
               f.kind == FieldKind::BcdByte;
    r.mayBeEmpty = f.kind == FieldKind::FixedText;
    r.maxLength = f.maxLength > 0 ? f.maxLength : LineEditMaxLength;
    return r;
}

// The key filters: the character a key gives once filtered, a null one when dropped.
QChar filteredKey(const TypingRules& r, QChar c)
{
    if (r.hexDigits) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F')) return c;
        // The key is raised to upper case, but typeIntoEdit compares the result with the character
        // given, so an "a" in a value is refused there, not converted.
        return u >= u'a' && u <= u'f' ? QChar(u - u'a' + u'A') : QChar();
    }
    if (r.messageCharacters && !isMessageChar(c)) return QChar();
    return c;
}

// A byte no item shows, as a list that keeps such bytes shows it: its decimal number.
int unlistedNumber(const QString& value)
{
    bool ok = false;
    const int number = value.toInt(&ok, 10);
    // Only the form shownText gives counts: "7" is 7, while "07", "+7" and "256" give -1.
    return ok && number >= 0 && number <= ByteMax && value == QString::number(number) ? number : -1;
}

// The positions a masked field holds after the program set the text, its change handler run.
QString setMasked(const TypingRules& r, const DelphiMask& mask, const QString& text)
{
    QString positions = setIntoMask(mask, text);
    // The test reads the text as laid: "300" in a three-digit mask is replaced by "255", which
    // typeIn then reports as a change. A text that is no number counts as 0 and is left alone.
    if (r.clampsTo255 && parseDecimal(fixedForm(mask, positions)).value_or(0) > ByteMax)
        return setIntoMask(mask, QString::number(ByteMax));
    return positions;
}

// An edit's typing: the characters no key types, the text set, the handlers and the leave rule.
Typed typeIntoEdit(const Field& f, const TypingRules& r, const QString& previous,
                   const QString& value)
{
    // No key types it, and in a text's cells a zero ends the text.
    if (value.contains(QChar())) return {texts::CliCannotTypeZero, previous};
    if (r.hexDigits || r.messageCharacters)
        for (const QChar c : value)
            if (filteredKey(r, c) != c) return {texts::CliCannotType.arg(c), previous};
    if (r.control != Control::MaskedEdit) return {{}, value.left(r.maxLength)};

    const DelphiMask mask = parseDelphiMask(f.mask);
    QString positions = setMasked(r, mask, value);
    if (r.address) {
        const QString fixed = fixedForm(mask, positions);
        for (int g = 0; g < AddressGroups; ++g)
            if (addressGroup(fixed, g) > ByteMax)
                return {texts::IpGroupOutOfRange, fixed, isComplete(mask, positions)};
        // Once the groups are in range the address is laid in again from its four numbers, so a
        // group counts by its value and not by its characters.
        positions = setMasked(r, mask,
                              dottedAddress(addressGroup(fixed, 0), addressGroup(fixed, 1),
                                            addressGroup(fixed, 2), addressGroup(fixed, 3)));
    }
    return {{}, fixedForm(mask, positions), isComplete(mask, positions)};
}

const std::vector<TypingRules>& allRules()
{
    // Built on the first call and kept, in the order of fields(), so one index serves both.
    static const std::vector<TypingRules> rules = [] {
        std::vector<TypingRules> out;
        for (const Field& f : fields())
            out.push_back(rulesOf(f));
        return out;
    }();
    return rules;
}

} // namespace

QString itemList(const QStringList& items)
{
    QStringList quoted;
    for (const QString& item : items)
        quoted << u'"' + item + u'"';
    return quoted.join(QStringLiteral(", "));
}

const TypingRules& typingRules(int field)
{
    // The index is not tested here, so a -1 from fieldIndex has to be caught by the caller.
    return allRules()[std::size_t(field)];
}

QString typedForm(int field, const QString& value)
{
    const Field& f = fields()[std::size_t(field)];
    const TypingRules& r = typingRules(field);
    const QString trimmed = value.trimmed();
    // A mask fills from the left, so a number needs zeros in front to take all its positions: with
    // three, "0007" is stripped to "7" and returned as "007". The stripping leaves one digit, so
    // "0" survives.
    if (r.number && r.control == Control::MaskedEdit && !trimmed.isEmpty()) {
        for (const QChar c : trimmed)
            if (!c.isDigit() || c.unicode() > 0x7F) return value;
        QString digits = trimmed;
        while (digits.size() > 1 && digits.startsWith(u'0'))
            digits.remove(0, 1);
        const qsizetype width = inputPositions(parseDelphiMask(f.mask));
        return digits.size() <= width ? digits.rightJustified(width, u'0') : value;
    }
    if (r.address) {
        static const QRegularExpression dotted(
            QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
        if (const QRegularExpressionMatch m = dotted.match(trimmed); m.hasMatch()) {
            QString fixed;
            for (int g = 1; g <= AddressGroups; ++g)
                fixed += (g > 1 ? QStringLiteral(".") : QString()) +
                         m.captured(g).leftJustified(3, u' ');
            return fixed;
        }
    }
    return value;
}

Typed typeIn(int field, const QString& previous, const QString& value)
{
    const Field& f = fields()[std::size_t(field)];
    const TypingRules& r = typingRules(field);
    Typed typed{{}, previous};
    switch (r.control) {
    case Control::CheckBox:
        if (value != QLatin1String("0") && value != QLatin1String("1"))
            return {texts::CliZeroOrOne, previous};
        typed.text = value;
        break;
    case Control::RadioGroup: {
        // An empty value is accepted as no choice: with index -1, items.value gives an empty text.
        const int index = value.isEmpty() ? -1 : int(f.items.indexOf(value));
        if (index < 0 && !value.isEmpty())
            return {texts::CliNotOneOf.arg(itemList(f.items)), previous};
        typed.text = f.items.value(index);
        break;
    }
    case Control::List: {
        const int index = value.isEmpty() ? -1 : int(f.items.indexOf(value));
        // A number is tried only when no item has that text.
        const int byte = index < 0 ? unlistedNumber(value) : -1;
        if (index < 0 && !value.isEmpty() && byte < 0)
            return {texts::CliNotOneOf.arg(itemList(f.items)), previous};
        typed.text = byte >= 0 ? QString::number(byte) : f.items.value(index);
        break;
    }
    case Control::EditableList:
        typed.text = value.left(r.maxLength);
        break;
    case Control::MaskedEdit:
    case Control::Edit:
        typed = typeIntoEdit(f, r, previous, value);
        // Returning here keeps the comparison below from replacing the more exact refusal.
        if (!typed.refusal.isEmpty()) return typed;
        break;
    }
    // A difference is a refusal that names what the field would make of the value, or, for a
    // secret field, does not show it. With a limit of 4, "12345" would become "1234".
    if (typed.text != value)
        typed.refusal =
            f.secret ? texts::CliNotKept : texts::CliWouldMake.arg(quotedValue(typed.text));
    return typed;
}

// Texts in kept pass though incomplete. setTyped puts the current text there, so entering what the
// field already shows is not refused as incomplete.
QString incompleteness(int field, const QString& value, const Typed& typed, const QStringList& kept)
{
    // A phone number is typed as it stands: empty, it is one not used.
    if (kept.contains(value) || (typingRules(field).mayBeEmpty && value.trimmed().isEmpty()))
        return {};
    return typed.complete ? QString() : texts::IncompleteInput;
}

QString setTyped(Configuration& config, int field, const QString& value)
{
    const QString shown = shownText(config, field, Unlisted::AsNumber);
    const QString typedText = typedForm(field, value);
    const Typed typed = typeIn(field, shown, typedText);
    if (!typed.refusal.isEmpty()) return typed.refusal;
    if (QString why = incompleteness(field, value, typed, {shown}); !why.isEmpty()) return why;
    (void)setShownText(config, field, typed.text);
    return {};
}

} // namespace model

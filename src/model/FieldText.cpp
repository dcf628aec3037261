#include "model/FieldText.h"

#include "base/CellText.h"
#include "base/FieldText.h"
#include "model/FieldTable.h"
#include "model/MaskedText.h"

namespace model
{

namespace
{

// The bytes A, B, 0, C give "AB": a zero ends the text even where the field has no end byte.
QString cutAtZero(const QByteArray& bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    return fromCellText(zero < 0 ? bytes : bytes.left(zero));
}

// The cells from the first, up to count or to the end byte (not included).
QByteArray textCells(const Configuration& config, const Field& f, int count, std::optional<int> end)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        const int value = config.byte(f.cell + i);
        if (end && value == *end) break;
        bytes.append(static_cast<char>(value));
    }
    return bytes;
}

// Digits arithmetic as stored, with no range test.
int number(const Configuration& config, const Field& f, int zero)
{
    int value = 0;
    // The cells '1' and '2' with zero '0' give 49 - 48 = 1, then 1 * 10 + 2 = 12. Cells that hold
    // plain digits come with zero 0.
    for (int i = 0; i < f.count; ++i)
        value = value * 10 + (config.byte(f.cell + i) - zero);
    return value;
}

// The text as the field shows it: laid into its mask, or cut to its length.
QString shown(const Field& f, const QString& text)
{
    if (!f.mask.isEmpty()) return maskedText(parseDelphiMask(f.mask), text);
    return f.maxLength > 0 ? text.left(f.maxLength) : text;
}

// Index and byte are passed apart because an ItemNumber finds its index by searching for the
// byte's number, while an ItemIndex uses the byte itself. A failed search, -1, counts as unlisted.
QString listItem(const Field& f, int index, int byte, Unlisted unlisted)
{
    if (index >= 0 && index < f.items.size()) return f.items[index];
    return unlisted == Unlisted::AsNumber ? QString::number(byte) : QString();
}

// The bits of the flags that share this flag's cell: saving writes them together, the rest 0.
int groupBits(const Field& flag)
{
    int bits = 0;
    for (const Field& f : fields())
        if (f.kind == FieldKind::Flag && f.cell == flag.cell) bits |= f.bit;
    return bits;
}

// A configuration being set, and the cells set in it, in their order.
struct Recorded {
    Configuration& config;
    std::vector<int>* written;

    int byte(int address) const { return config.byte(address); }
    void setCell(int address, int value)
    {
        config.setCell(address, value);
        if (written) written->push_back(address);
    }
};

// Right-aligned digits with fill in front; false, writing nothing, for any other character.
bool writeNumber(Recorded& config, const Field& f, const QString& text, int fill, int zero)
{
    const QByteArray bytes = toCellText(text);
    for (const char c : bytes)
        if (c < '0' || c > '9') return false;
    const int off = f.count - static_cast<int>(bytes.size());
    for (int i = 0; i < f.count; ++i)
        config.setCell(f.cell + i,
                       i < off ? fill : static_cast<unsigned char>(bytes[i - off]) - '0' + zero);
    return true;
}

int listIndex(const Field& f, const QString& text, int otherwise)
{
    // Item texts go first, so an item that reads as a number is found as an item. A number counts
    // only in its plain form: "7" gives 7, "07" gives otherwise.
    const int index = int(f.items.indexOf(text));
    if (index >= 0) return index;
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok && number >= 0 && number <= 255 && text == QString::number(number) ? number
                                                                                 : otherwise;
}

} // namespace

bool setShownText(Configuration& target, int field, const QString& text, std::vector<int>* written)
{
    const Field& f = fields()[std::size_t(field)];
    Recorded config{target, written};
    constexpr int NoSelection = 0xFF;
    switch (f.kind) {
    case FieldKind::DecimalByte:
    case FieldKind::ItemNumber:
        config.setCell(f.cell, strToInt(text));
        return true;
    case FieldKind::HexByte:
    case FieldKind::BcdByte:
        config.setCell(f.cell, strToInt(QStringLiteral("0x") + text));
        return true;
    case FieldKind::ItemIndex:
        config.setCell(f.cell, listIndex(f, text, NoSelection));
        return true;
    case FieldKind::Choice:
        config.setCell(f.cell, qMax(int(f.items.indexOf(text)), 0));
        return true;
    case FieldKind::Flag: {
        const int kept = config.byte(f.cell) & groupBits(f) & ~f.bit;
        config.setCell(f.cell, kept | (text == QStringLiteral("1") ? f.bit : 0));
        return true;
    }
    case FieldKind::NonZeroFlag:
        config.setCell(f.cell, text == QStringLiteral("1") ? 1 : 0);
        return true;
    case FieldKind::FixedText: {
        // The last cell is always a space.
        const QByteArray bytes = toCellText(text);
        for (int i = 0; i < f.count; ++i)
            config.setCell(f.cell + i, i < f.count - 1 && i < bytes.size()
                                           ? static_cast<unsigned char>(bytes[i])
                                           : ' ');
        return true;
    }
    case FieldKind::AsciiNumber:
    case FieldKind::AsciiDigits:
        return writeNumber(config, f, text, '0', '0');
    case FieldKind::DigitNumber:
        return writeNumber(config, f, text, 0, 0);
    case FieldKind::CompactText: {
        int cell = f.cell;
        for (const char byte : toCellText(text))
            if (byte != ' ') config.setCell(cell++, static_cast<unsigned char>(byte));
        config.setCell(cell, f.terminator);
        return true;
    }
    case FieldKind::MessageText: {
        const QByteArray bytes = toCellText(messageForm(text));
        for (int i = 0; i < f.count; ++i)
            config.setCell(f.cell + i,
                           i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : ' ');
        return true;
    }
    case FieldKind::IpAddress:
        for (int g = 0; g < AddressGroups; ++g)
            config.setCell(f.cell + g, addressGroup(text, g));
        return true;
    }
    return false;
}

QString cellText(const Configuration& config, int field, Unlisted unlisted)
{
    const Field& f = fields()[std::size_t(field)];
    const int v = config.byte(f.cell);
    switch (f.kind) {
    case FieldKind::DecimalByte:
        return QString::number(v);
    case FieldKind::HexByte:
        return QStringLiteral("%1").arg(v, 2, 16, QChar(u'0')).toUpper();
    case FieldKind::BcdByte:
        return QString::number((v >> 4) * 10 + (v & 0x0F));
    case FieldKind::ItemNumber:
        return listItem(f, int(f.items.indexOf(QString::number(v))), v, unlisted);
    case FieldKind::ItemIndex:
        // 255 is no selection, written as it reads.
        if (v >= f.items.size() && v == 0xFF) return {};
        return listItem(f, v, v, unlisted);
    case FieldKind::Choice:
        return f.items.value(qMin(v, int(f.items.size()) - 1));
    case FieldKind::Flag:
        return (v & f.bit) != 0 ? QStringLiteral("1") : QStringLiteral("0");
    case FieldKind::NonZeroFlag:
        return v != 0 ? QStringLiteral("1") : QStringLiteral("0");
    case FieldKind::FixedText:
    case FieldKind::AsciiDigits:
        return cutAtZero(textCells(config, f, f.count, std::nullopt));
    case FieldKind::AsciiNumber:
        return QString::number(number(config, f, '0'));
    case FieldKind::DigitNumber:
        return QString::number(number(config, f, 0));
    case FieldKind::CompactText:
        return cutAtZero(textCells(config, f, f.count, f.terminator));
    case FieldKind::MessageText:
        return cutAtZero(textCells(config, f, f.count, 0));
    case FieldKind::IpAddress:
        return QStringLiteral("%1.%2.%3.%4")
            .arg(v)
            .arg(config.byte(f.cell + 1))
            .arg(config.byte(f.cell + 2))
            .arg(config.byte(f.cell + 3));
    }
    return {};
}

bool unreadable(const Configuration& config, int field)
{
    const Field& f = fields()[std::size_t(field)];
    if (f.kind == FieldKind::AsciiNumber) return number(config, f, '0') == -1;
    if (f.kind == FieldKind::DigitNumber) return number(config, f, 0) == -1;
    return false;
}

QString shownText(const Configuration& config, int field, Unlisted unlisted)
{
    return shown(fields()[std::size_t(field)], cellText(config, field, unlisted));
}

} // namespace model

namespace model
{
Configuration editorSave(const Configuration& opened)
{
    Configuration saved = opened;
    // Texts come from opened, not from the copy being changed, so flags that share a cell can be
    // written one after another. A byte no item shows travels as its number, and a refused number
    // leaves its cells as opened.
    for (int i = 0; i < static_cast<int>(fields().size()); ++i)
        if (opened.stored(i))
            (void)setShownText(saved, i, shownText(opened, i, Unlisted::AsNumber));
    return saved;
}
} // namespace model

#include "model/FieldText.h"

#include "base/CellText.h"
#include "model/FieldTable.h"
#include "model/MaskedText.h"

namespace model
{

namespace
{

QString cutAtZero(const QByteArray& bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    return fromCellText(zero < 0 ? bytes : bytes.left(zero));
}

// The cells from the first, up to count or to the end byte (not included).
QByteArray textCells(const Cells& cells, const Field& f, int count, std::optional<int> end)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        const int value = cells[std::size_t(f.cell + i)];
        if (end && value == *end) break;
        bytes.append(static_cast<char>(value));
    }
    return bytes;
}

// Digits arithmetic as stored, with no range test.
int number(const Cells& cells, const Field& f, int zero)
{
    int value = 0;
    for (int i = 0; i < f.count; ++i)
        value = value * 10 + (cells[std::size_t(f.cell + i)] - zero);
    return value;
}

// The text as the field shows it: laid into its mask, or cut to its length.
QString shown(const Field& f, const QString& text)
{
    if (!f.mask.isEmpty()) return maskedText(parseDelphiMask(f.mask), text);
    return f.maxLength > 0 ? text.left(f.maxLength) : text;
}

QString listItem(const Field& f, int index, int byte, Unlisted unlisted)
{
    if (index >= 0 && index < f.items.size()) return f.items[index];
    return unlisted == Unlisted::AsNumber ? QString::number(byte) : QString();
}

} // namespace

QString shownText(const Configuration& config, int field, Unlisted unlisted)
{
    const Field& f = fields()[std::size_t(field)];
    const Cells& cells = config.cells();
    const int v = cells[std::size_t(f.cell)];
    switch (f.kind) {
    case FieldKind::DecimalByte:
        return shown(f, QString::number(v));
    case FieldKind::HexByte:
        return shown(f, QStringLiteral("%1").arg(v, 2, 16, QChar(u'0')).toUpper());
    case FieldKind::BcdByte:
        return shown(f, QString::number((v >> 4) * 10 + (v & 0x0F)));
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
        return shown(f, cutAtZero(textCells(cells, f, f.count, std::nullopt)));
    case FieldKind::AsciiNumber:
        return shown(f, QString::number(number(cells, f, '0')));
    case FieldKind::DigitNumber:
        return shown(f, QString::number(number(cells, f, 0)));
    case FieldKind::CompactText:
        return shown(f, cutAtZero(textCells(cells, f, f.count, f.terminator)));
    case FieldKind::MessageText:
        return shown(f, cutAtZero(textCells(cells, f, f.count, 0)));
    case FieldKind::IpAddress:
        return shown(f, QStringLiteral("%1.%2.%3.%4")
                            .arg(v)
                            .arg(cells[std::size_t(f.cell + 1)])
                            .arg(cells[std::size_t(f.cell + 2)])
                            .arg(cells[std::size_t(f.cell + 3)]));
    }
    return {};
}

} // namespace model

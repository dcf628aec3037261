/*
 * Keeps a full copy of the cells and reads meaning into them only on demand, through the field
 * table. Encoding runs the write walk over a copy of the base, so which cells change depends on
 * the rows' activity in this configuration, not in the base. Equality rests on differingFields,
 * which asks stored before value; two configurations can therefore be equal while their raw cells
 * differ.
 */
#include "model/Configuration.h"

#include <stdexcept>

#include "model/CellWalk.h"
#include "model/FieldTable.h"

namespace model
{

Configuration Configuration::decode(const Cells& cells)
{
    Configuration config;
    config.cells_ = cells;
    return config;
}

Configuration Configuration::decode(const QByteArray& bytes)
{
    if (bytes.size() != cellmap::CellCount)
        throw std::invalid_argument("a configuration is 1024 bytes");
    Cells cells;
    for (int i = 0; i < cellmap::CellCount; ++i)
        cells[std::size_t(i)] = static_cast<std::uint8_t>(bytes[i]);
    return decode(cells);
}

Cells Configuration::encode(const Cells& base) const
{
    Cells out = base;
    // The visitor cannot fail, so the walk's result is dropped.
    for (const Section& section : sections())
        (void)walkWrite(section, *this, [&out](int address, int value) {
            out[std::size_t(address)] = static_cast<std::uint8_t>(value);
            return 0;
        });
    return out;
}

QByteArray Configuration::encode(const QByteArray& base) const
{
    // Decoding the base checks its length as well: a base of any other size raises
    // std::invalid_argument here.
    const Cells out = encode(decode(base).cells_);
    return QByteArray(reinterpret_cast<const char*>(out.data()), qsizetype(out.size()));
}

bool Configuration::stored(int field) const
{
    const Field& f = fields()[std::size_t(field)];
    // Row 0 means that the field belongs to no row, so no activity cell is consulted.
    if (f.row == 0) return true;
    const int activity = activityField(f.row);
    return byte(fields()[std::size_t(activity)].cell) != 0;
}

QByteArray Configuration::value(int field) const
{
    const Field& f = fields()[std::size_t(field)];
    // Several flags can share a cell. Only this flag's bit counts, so a change in a neighbouring
    // bit does not make this field differ.
    if (f.kind == FieldKind::Flag)
        return QByteArray(1, (cells_[std::size_t(f.cell)] & f.bit) != 0 ? '\1' : '\0');
    QByteArray bytes;
    for (const int cell : coveredCells(*this, field))
        bytes.append(static_cast<char>(cells_[std::size_t(cell)]));
    return bytes;
}

bool operator==(const Configuration& a, const Configuration& b)
{
    return differingFields(a, b).empty();
}

std::vector<int> differingFields(const Configuration& a, const Configuration& b)
{
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(fields().size()); ++i) {
        const bool stored = a.stored(i);
        // A parameter inactive on both sides is not reported, whatever its cells hold; one stored
        // on a single side is reported without comparing values.
        if (stored != b.stored(i) || (stored && a.value(i) != b.value(i))) out.push_back(i);
    }
    return out;
}

std::vector<int> coveredCells(const Configuration& config, int field, Extent extent)
{
    const Field& f = fields()[std::size_t(field)];
    std::vector<int> cells;
    if (f.kind == FieldKind::CompactText && extent == Extent::AsTheEditorWrites) {
        // The text the editor reads: up to the end byte or its longest, cut at a zero cell.
        int characters = 0;
        for (int i = 0; i < f.count; ++i) {
            const int value = config.byte(f.cell + i);
            if (value == f.terminator || value == 0) break;
            if (value != ' ') ++characters;
        }
        // Spaces are not counted, and one cell is added for the end byte. "A B" gives two
        // characters and so three cells, offsets 0 to 2, although its end byte sits at offset 3 in
        // this configuration. An empty text still takes one cell.
        for (int i = 0; i <= characters; ++i)
            cells.push_back(f.cell + i);
        return cells;
    }
    if (f.kind == FieldKind::CompactText) {
        // The characters, then the end byte: at most one cell past the longest text.
        for (int i = 0; i <= f.count; ++i) {
            // With a count of 4 and no end byte in the first four cells, the fifth is covered too.
            // An end byte in the first cell leaves just that cell.
            cells.push_back(f.cell + i);
            if (config.byte(f.cell + i) == f.terminator) break;
        }
        return cells;
    }
    for (int i = 0; i < f.count; ++i)
        cells.push_back(f.cell + i);
    return cells;
}

} // namespace model

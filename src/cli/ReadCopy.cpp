/*
 * Compares the cells a read left with what the editor would write after opening and saving them.
 * The held bytes are decoded and run through EditorTexts::opened() and save(); the saved cells
 * become the base of the result, and the bytes taken from the terminal are laid over them. Notes
 * are added in three stages: list values that match no item, a text that did not convert, and
 * taken cells whose saved byte differs, grouped by the fields that write them.
 */
#include "cli/ReadCopy.h"

#include <algorithm>

#include "base/Messages.h"
#include "cli/TextForm.h"
#include "image/CellMap.h"
#include "model/EditorTexts.h"
#include "model/FieldTable.h"
#include "model/FieldText.h"

namespace
{

// Owners are indexes into model::fields(). Several owners share the caption of the first; with
// none the result is empty, and that test keeps front() off an empty vector.
QString fieldNames(const std::vector<int>& owners)
{
    QStringList keys;
    for (const int i : owners)
        keys << model::fields()[std::size_t(i)].key;
    return keys.isEmpty()
               ? QString()
               : texts::CliKeyCaption.arg(keys.join(QStringLiteral(", ")),
                                          captionOf(model::fields()[std::size_t(owners.front())]));
}

QString byteList(const model::Cells& cells, const std::vector<int>& at)
{
    QStringList bytes;
    for (const int c : at)
        bytes << cellByteText(cells[std::size_t(c)]);
    return bytes.join(u' ');
}

QString cellList(const std::vector<int>& at)
{
    QStringList numbers;
    for (const int c : at)
        numbers << QString::number(c);
    return numbers.join(QStringLiteral(", "));
}

bool isList(const model::Field& f)
{
    return f.kind == model::FieldKind::ItemNumber || f.kind == model::FieldKind::ItemIndex;
}

// Per cell, the fields whose saving writes it, in the table's order.
std::vector<std::vector<int>> cellOwners(const model::Configuration& saved)
{
    // Walking the fields by rising index keeps the owner lists in one order, so cells with the
    // same owners compare equal when readCopy() groups them.
    std::vector<std::vector<int>> owners(cellmap::CellCount);
    for (int i = 0; i < int(model::fields().size()); ++i)
        if (saved.stored(i))
            for (const int c : model::coveredCells(saved, i, model::Extent::AsTheEditorWrites))
                owners[std::size_t(c)].push_back(i);
    return owners;
}

} // namespace

ReadCopy readCopy(const QByteArray& held, const std::vector<bool>& taken, int windowModem)
{
    ReadCopy out;
    const model::Configuration config = model::Configuration::decode(held);
    const auto& fields = model::fields();
    // The window would show no item for a byte no item shows: its "Zapisz" refuses a list
    // holding a number and writes 255 for a list holding an index.
    for (int i = 0; i < int(fields.size()); ++i) {
        const model::Field& f = fields[std::size_t(i)];
        const bool unlisted = model::shownText(config, i).isEmpty() &&
                              !model::shownText(config, i, model::Unlisted::AsNumber).isEmpty();
        if (!isList(f) || !config.stored(i) || !unlisted) continue;
        out.notes << texts::CliReadUnlisted.arg(texts::CliKeyCaption.arg(f.key, captionOf(f)))
                         .arg(config.byte(f.cell));
    }
    const model::EditorTexts::Saved saved =
        model::EditorTexts::opened(config, windowModem).save(config.cells());
    // A negative index means that no conversion failed. Otherwise the field is noted and the copy
    // goes on with the cells save() returned.
    if (saved.unconverted >= 0) {
        const model::Field& f = fields[std::size_t(saved.unconverted)];
        out.notes << texts::CliFieldNotConvertedAt.arg(f.key, captionOf(f), saved.conversion);
    }
    const std::vector<std::vector<int>> owners =
        cellOwners(model::Configuration::decode(saved.cells));
    out.cells = QByteArray(reinterpret_cast<const char*>(saved.cells.data()),
                           qsizetype(saved.cells.size()));
    // Cells that "Zapisz" writes otherwise, gathered by the fields that write them.
    std::vector<std::pair<std::vector<int>, std::vector<int>>> differing;
    for (int c = 0; c < cellmap::CellCount; ++c) {
        // Both `taken` and `held` are indexed up to CellCount - 1, so they must be at least that
        // long. A cell not taken keeps its saved byte and gets no note.
        if (!taken[std::size_t(c)]) continue;
        out.cells[c] = held[c];
        if (saved.cells[std::size_t(c)] == config.cells()[std::size_t(c)]) continue;
        const std::vector<int>& by = owners[std::size_t(c)];
        // Groups keep the order of their first cell. If cells 10 and 12 differ under owners {3}
        // and cell 11 under {5}, the result is {3}: 10, 12 and then {5}: 11, which makes two
        // notes.
        auto group = std::find_if(differing.begin(), differing.end(),
                                  [&](const auto& g) { return g.first == by; });
        if (group == differing.end()) group = differing.insert(differing.end(), {by, {}});
        group->second.push_back(c);
    }
    for (const auto& [by, at] : differing)
        out.notes << (at.size() == 1 ? texts::CliReadSavedOtherwise
                                     : texts::CliReadSavedOtherwiseCells)
                         .arg(fieldNames(by), cellList(at), byteList(config.cells(), at),
                              byteList(saved.cells, at));
    return out;
}

#include "cli/ReadCopy.h"

#include <QComboBox>
#include <algorithm>

#include "app/FieldCatalogue.h"
#include "app/Workbench.h"
#include "base/Messages.h"
#include "cli/TextForm.h"
#include "image/CellMap.h"
#include "sections/FieldSteps.h"

namespace
{

QString fieldNames(const Workbench& bench, const std::vector<QWidget*>& controls)
{
    QStringList keys;
    QString caption;
    for (const QWidget* control : controls)
        if (const CatalogueField* f = catalogueField(bench.fields(), *control)) {
            keys << f->key;
            if (caption.isEmpty()) caption = f->caption;
        }
    return keys.isEmpty() ? QString()
                          : texts::CliKeyCaption.arg(keys.join(QStringLiteral(", ")), caption);
}

QString byteList(const QByteArray& cells, const std::vector<int>& at)
{
    QStringList bytes;
    for (const int c : at)
        bytes << cellByteText(cells[c]);
    return bytes.join(u' ');
}

QString cellList(const std::vector<int>& at)
{
    QStringList numbers;
    for (const int c : at)
        numbers << QString::number(c);
    return numbers.join(QStringLiteral(", "));
}

} // namespace

ReadCopy readCopy(Workbench& bench, const QByteArray& held, const std::vector<bool>& taken)
{
    ReadCopy out;
    // The window would show no item for a byte no item shows: its "Zapisz" refuses a list
    // holding a number and writes 255 for a list holding an index.
    for (const CatalogueField& f : bench.fields())
        if (const auto* list = qobject_cast<const QComboBox*>(f.control)) {
            const int byte = unlisted::byte(*list);
            if (byte < 0) continue;
            out.notes
                << texts::CliReadUnlisted.arg(texts::CliKeyCaption.arg(f.key, f.caption)).arg(byte);
        }
    CellOwners owners;
    const QByteArray saved = bench.encode(held, &owners);
    out.cells = saved;
    // Cells that "Zapisz" writes otherwise, gathered by the fields that write them.
    std::vector<std::pair<std::vector<QWidget*>, std::vector<int>>> differing;
    for (int c = 0; c < cellmap::CellCount; ++c) {
        if (!taken[std::size_t(c)]) continue;
        out.cells[c] = held[c];
        if (saved[c] == held[c]) continue;
        const std::vector<QWidget*>& controls = owners.of(c);
        auto group = std::find_if(differing.begin(), differing.end(),
                                  [&](const auto& g) { return g.first == controls; });
        if (group == differing.end()) group = differing.insert(differing.end(), {controls, {}});
        group->second.push_back(c);
    }
    for (const auto& [controls, at] : differing)
        out.notes << (at.size() == 1 ? texts::CliReadSavedOtherwise
                                     : texts::CliReadSavedOtherwiseCells)
                         .arg(fieldNames(bench, controls), cellList(at), byteList(held, at),
                              byteList(saved, at));
    return out;
}

/*
 * Pairs field states by their catalogue index to list the differences, and turns a comparison made
 * on the model's fields into the same form by matching keys.
 */
#include "app/Comparison.h"

#include <QHash>

#include "image/CellMap.h"
#include "model/Comparison.h"
#include "model/FieldTable.h"

bool fieldDiffers(const FieldState& a, const FieldState& b)
{
    // With a row inactive on both sides, 5 against 7 is no difference; once either side stores the
    // field, it is.
    return (a.stored || b.stored) && a.value != b.value;
}

std::vector<FieldDifference> fieldDifferences(const std::vector<CatalogueField>& fields,
                                              const FieldStates& a, const FieldStates& b)
{
    std::vector<FieldDifference> out;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fieldDiffers(a[i], b[i])) out.push_back({&fields[i], a[i], b[i]});
    return out;
}

Comparison catalogueComparison(const model::Comparison& comparison,
                               const std::vector<CatalogueField>& fields, const QByteArray& a,
                               const QByteArray& b)
{
    // Points into the caller's vector, and so do the differences returned: the catalogue must
    // outlive them and must not be resized meanwhile.
    QHash<QString, const CatalogueField*> byKey;
    for (const CatalogueField& f : fields)
        byKey.insert(f.key, &f);
    Comparison out{a, b, {}, comparison.uncoveredCells, comparison.hiddenCells};
    for (const model::FieldDifference& d : comparison.fields) {
        const CatalogueField* f = byKey.value(model::fields()[std::size_t(d.field)].key);
        if (!f) continue; // every field of the model is on the form (the window checks it)
        out.fields.push_back(
            {f, {d.a.value, d.a.stored, d.a.enabled}, {d.b.value, d.b.stored, d.b.enabled}});
    }
    return out;
}

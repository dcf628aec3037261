// Two configurations compared as the editor sees them: the fields that differ, then the cells
// that differ although no field shows it. The window's change list, its comparison with a file
// and `qb7 diff` all read this one result.
#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

#include "app/FieldCatalogue.h"
#include "app/FieldValue.h"

namespace model
{
struct Comparison;
}

struct FieldDifference {
    const CatalogueField* field;
    FieldState a;
    FieldState b;
};

struct Comparison {
    QByteArray a, b; // the two configurations' cells
    std::vector<FieldDifference> fields;
    std::vector<int> uncoveredCells; // differ; the editor writes them in neither configuration
    std::vector<int> hiddenCells;    // differ; written by the editor, yet every field reads alike
    bool equal() const { return fields.empty() && uncoveredCells.empty() && hiddenCells.empty(); }
};

// Whether a field's value differs between two states: a field that neither stores holds no value
// of theirs.
bool fieldDiffers(const FieldState& a, const FieldState& b);
// The fields that differ between two sets of states of the same catalogue, in its order.
std::vector<FieldDifference> fieldDifferences(const std::vector<CatalogueField>& fields,
                                              const FieldStates& a, const FieldStates& b);

// The model's comparison of the configurations `a` and `b` told in the catalogue's fields.
Comparison catalogueComparison(const model::Comparison& comparison,
                               const std::vector<CatalogueField>& fields, const QByteArray& a,
                               const QByteArray& b);

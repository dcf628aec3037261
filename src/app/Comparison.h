// Two configurations compared as the editor sees them: the fields that differ, then the cells
// that differ although no field shows it. The window's change list, its comparison with a file
// and `qb7 diff` all read this one result.
#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

#include "app/Workbench.h"

struct FieldDifference {
    const CatalogueField* field;
    FieldState a;
    FieldState b;
};

// One configuration as the editor decoded it.
struct ConfigSnapshot {
    QByteArray cells;
    FieldStates states;        // in the catalogue's order
    std::vector<bool> written; // per cell: the editor writes it in this state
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

// What the workbench holds now, after decoding `cells`.
ConfigSnapshot snapshotOf(Workbench& bench, const QByteArray& cells);

Comparison compareSnapshots(const std::vector<CatalogueField>& fields, const ConfigSnapshot& a,
                            const ConfigSnapshot& b);

// Decodes `a`, then `b`, on the workbench and compares them; nothing when one does not decode (the
// section's message has gone to the prompts).
std::optional<Comparison> compareDecoded(Workbench& bench, const QByteArray& a,
                                         const QString& aName, const QByteArray& b,
                                         const QString& bName);

// Two configurations compared as the editor sees them: the fields that differ, then the cells
// that differ although no field shows it. `qb7 diff`, the window's change list and its comparison
// with a file read this one result.
#pragma once

#include <vector>

#include "model/FieldStates.h"

namespace model
{

// Per cell: true when the editor, holding this configuration, writes it.
std::vector<bool> writtenCells(const Configuration& config);

// A field that neither side stores holds no value of theirs.
bool fieldDiffers(const FieldState& a, const FieldState& b);

struct FieldDifference {
    int field; // an index into fields()
    FieldState a;
    FieldState b;
};

struct Comparison {
    std::vector<FieldDifference> fields;
    std::vector<int> uncoveredCells; // differ; written in neither configuration
    std::vector<int> hiddenCells;    // differ; written, yet every field reads alike
    bool equal() const { return fields.empty() && uncoveredCells.empty() && hiddenCells.empty(); }
};

// Both described under the same modem type.
Comparison compare(const Configuration& a, const Configuration& b, int modemType);

} // namespace model

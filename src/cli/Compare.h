// Two configurations compared as the editor sees them: the fields that differ, then the cells
// that differ although no field shows it.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "cli/Workbench.h"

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

// Decodes the cells into the workbench or raises CommandFailure with the section's message.
void decodeOrFail(Workbench& bench, const QByteArray& cells, const QString& name);

// Decodes both into the workbench (a, then b) and compares; a configuration that does not decode
// raises CommandFailure.
Comparison compareConfigurations(Workbench& bench, const QByteArray& a, const QString& aName,
                                 const QByteArray& b, const QString& bName);

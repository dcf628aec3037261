// Two configurations' differences as qb7 prints them: the fields that differ with both values,
// then the cells no field covers (counted, or listed one by one) and the hidden ones.
#pragma once

#include <QString>

#include "model/Comparison.h"
#include "model/Configuration.h"

struct CommandLineIo;

void printComparison(const CommandLineIo& io, const model::Comparison& c,
                     const model::Configuration& a, const model::Configuration& b,
                     const QString& aName, const QString& bName, bool listCells);

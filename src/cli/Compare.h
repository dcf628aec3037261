// The command line's side of comparing: configurations that do not decode end the command.
#pragma once

#include <QByteArray>
#include <QString>

#include "app/Comparison.h"

struct CommandLineIo;

// Decodes the cells into the workbench or raises CommandFailure with the section's message; what
// the window would change on opening them is said on io.err.
void decodeOrFail(Workbench& bench, const CommandLineIo& io, const QByteArray& cells,
                  const QString& name);

// Decodes both into the workbench (a, then b) and compares; a configuration that does not decode
// raises CommandFailure.
Comparison compareConfigurations(Workbench& bench, const CommandLineIo& io, const QByteArray& a,
                                 const QString& aName, const QByteArray& b, const QString& bName);

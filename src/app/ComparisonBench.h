// The hidden form on which the window decodes a file to compare with its editor. Its form
// attaches the cells to its own link as it is built; the window's link is attached again over it,
// for as long as it lives.
#pragma once

#include "app/Workbench.h"
#include "image/CellAccess.h"

class TerminalLink;

struct ComparisonBench {
    ComparisonBench(TerminalLink& windowLink, const QString& settingsPath)
        : bench(settingsPath), windowCells(windowLink)
    {
    }
    Workbench bench;
    ScopedCellTerminal windowCells;
};

// Builds the lines' and reports' row controls inside the form's designed row panels and fills
// the RowGrid table with them.
#pragma once

#include <QWidgetList>

#include "editor/RowGrid.h"

class DependentEnabling;

// Creates every row control in the panels Panel1..Panel39 and Panel57..Panel63 found under form,
// fills grid, and brings the rows' enabling in line (every row inactive).
void buildRowGrid(QWidget& form, RowGrid& grid, DependentEnabling& enabling);

// The controls placed directly on a row panel, in the order the enabling addresses them by
// position (on a parameters panel: the non-windowed children first, then the windowed ones).
QWidgetList panelChildren(const QWidget& panel);

// The order Tab walks the main window in: area after area (the section tree, the shown page, the
// tool bar), each area's fields in the window's own focus order, and round again. Qt's own walk
// stops at the first window in the chain (a menu, a dialog) and never reaches the page.
#pragma once

#include <QList>

class QWidget;

// Every widget inside the areas that Tab may stop at, area by area.
QList<QWidget*> tabStops(QWidget& window, const QList<QWidget*>& areas);
// The stop after (next) or before the one that is or holds `focused`; the first (or last) stop
// when none holds it; nullptr when there are no stops.
QWidget* nextTabStop(const QList<QWidget*>& stops, const QWidget* focused, bool next);

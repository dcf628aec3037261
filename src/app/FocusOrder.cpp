#include "app/FocusOrder.h"

#include <QWidget>

namespace
{

bool takesTab(const QWidget& window, const QWidget& w)
{
    return (w.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w.focusProxy() && w.isEnabled() &&
           w.isVisibleTo(&window) && !w.isWindow();
}

} // namespace

QList<QWidget*> tabStops(QWidget& window, const QList<QWidget*>& areas)
{
    QList<QList<QWidget*>> byArea(areas.size());
    QWidget* w = &window;
    do {
        if (takesTab(window, *w))
            for (qsizetype a = 0; a < areas.size(); ++a)
                if (areas[a] == w || areas[a]->isAncestorOf(w)) {
                    byArea[a].append(w);
                    break;
                }
        w = w->nextInFocusChain();
    } while (w && w != &window);
    QList<QWidget*> stops;
    for (const QList<QWidget*>& area : byArea)
        stops += area;
    return stops;
}

QWidget* nextTabStop(const QList<QWidget*>& stops, const QWidget* focused, bool next)
{
    if (stops.isEmpty()) return nullptr;
    qsizetype at = -1;
    for (qsizetype i = 0; i < stops.size() && focused; ++i)
        if (stops[i] == focused || stops[i]->isAncestorOf(focused)) {
            at = i;
            break;
        }
    if (at < 0) return next ? stops.first() : stops.last();
    const qsizetype count = stops.size();
    return stops[(at + (next ? 1 : count - 1)) % count];
}

/*
 * Splits a hint at its first bar: "Open|Open a file" gives tooltip "Open" and status tip "Open a
 * file".
 */
#include "app/Hints.h"

#include <QWidget>

QString shortHint(const QString& hint)
{
    return hint.section(u'|', 0, 0);
}

QString longHint(const QString& hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void setHint(QWidget& widget, const QString& hint)
{
    widget.setToolTip(shortHint(hint));
    widget.setStatusTip(longHint(hint));
}

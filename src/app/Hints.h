// Hints of the main window's controls: "short|long", the short part as the tooltip and the long
// part (the whole hint when it has no "|") in the status bar, where Qt's status tips land.
#pragma once

#include <QString>

class QWidget;

QString shortHint(const QString& hint);
QString longHint(const QString& hint);
void setHint(QWidget& widget, const QString& hint);

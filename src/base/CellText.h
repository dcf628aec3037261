// Texts in cells are Windows-1250 bytes, the code page of configurations made on Polish systems.
#pragma once

#include <QByteArray>
#include <QString>

QByteArray toCellText(const QString& text);
QString fromCellText(const QByteArray& bytes);

// Texts in cells are Windows-1250 bytes, the code page of configurations made on Polish systems,
// one cell per character.
#pragma once

#include <QByteArray>
#include <QString>

// One byte per character (a surrogate pair is one character); a character the code page cannot
// hold becomes one '?'.
QByteArray toCellText(const QString& text);
// One character per byte. The bytes the code page leaves undefined become the control characters
// of the same number, so that every byte comes back unchanged from toCellText.
QString fromCellText(const QByteArray& bytes);

// The field codecs: numbers, texts and IP addresses stored in runs of consecutive cells.
// Each reaches its cells through the port it is given and stops at the first failing access.
#pragma once

#include <QString>
#include <optional>

class CellPort;

// One digit value 0..9 per cell, most significant first. The number, or -1 on failure. The
// writers take digits only: a text with any other character is a failure before the first cell.
int readDigitNumber(CellPort& port, int start, int count);
int writeDigitNumber(CellPort& port, const QString& text, int start, int count);

// One ASCII digit per cell, most significant first. The number, or -1 on failure.
int readAsciiNumber(CellPort& port, int start, int count);
int writeAsciiNumber(CellPort& port, const QString& text, int start, int count);

// count cells, space padded; the last cell is always a space.
int readFixedText(CellPort& port, int start, QString& text, int count);
int writeFixedText(CellPort& port, int start, const QString& text, int count);

// Up to count cells, ended by the terminator byte.
int readTerminatedText(CellPort& port, int start, int count, QString& text, int terminator);
// The non-space characters, then the terminator.
int writeCompactText(CellPort& port, int start, const QString& text, int terminator);

// Four cells as "%d.%d.%d.%d"; no text on failure.
std::optional<QString> readIpAddress(CellPort& port, int start);
// From the fixed 15-character form of the address fields ("192.168.  1. 10").
int writeIpAddress(CellPort& port, const QString& text, int start);

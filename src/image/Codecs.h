// The field codecs: numbers, texts and IP addresses stored in runs of consecutive cells.
// Each stops at the first failing cell access.
#pragma once

#include <QString>
#include <optional>

// One digit value 0..9 per cell, most significant first. The number, or -1 on failure. The
// writers take digits only: a text with any other character is a failure before the first cell.
int readDigitNumber(int start, int count);
int writeDigitNumber(const QString& text, int start, int count);

// One ASCII digit per cell, most significant first. The number, or -1 on failure.
int readAsciiNumber(int start, int count);
int writeAsciiNumber(const QString& text, int start, int count);

// count cells, space padded; the last cell is always a space.
int readFixedText(int start, QString& text, int count);
int writeFixedText(int start, const QString& text, int count);

// Up to count cells, ended by the terminator byte.
int readTerminatedText(int start, int count, QString& text, int terminator);
// The non-space characters, then the terminator.
int writeCompactText(int start, const QString& text, int terminator);

// Four cells as "%d.%d.%d.%d"; no text on failure.
std::optional<QString> readIpAddress(int start);
// From the fixed 15-character form of the address fields ("192.168.  1. 10").
int writeIpAddress(const QString& text, int start);

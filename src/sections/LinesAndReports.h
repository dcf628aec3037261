// Sections 20 and 30, the supervised lines (rows 1..8) and technical reports (rows 9..15): row
// parameters, codes, line texts, the bases and phones in use, path flags and rate limits.
#pragma once

class CellOwners;
class CellPort;
class SectionForm;
struct SectionTable;
class QCheckBox;

// Progress positions, the same on both sides: parameters, codes, texts, path flags.
inline constexpr int ParametersProgress = 10; // + row
inline constexpr int CodesProgress = 26;      // + row
inline constexpr int TextsProgress = 42;      // + text 0..15
inline constexpr int PathsProgress = 58;      // + row

const SectionTable& linesAndReportsTable();

// 0, or -1 at the first failing cell read (controls set before it keep their new contents).
int readLinesAndReports(SectionForm& form, CellPort& port);
// 0, or -1 at the first failing cell write. A field text that is no number raises EConvertError.
int writeLinesAndReports(SectionForm& form, CellPort& port, CellOwners* owners = nullptr);

// A cell holding three flags in bits 0, 1, 2. Reading sets the boxes through their normal state
// change; a failing read returns -1 and changes nothing. Writing stores the other bits as 0.
int readFlagTriple(CellPort& port, int cell, QCheckBox& first, QCheckBox& second, QCheckBox& third);
int writeFlagTriple(CellPort& port, int cell, QCheckBox& first, QCheckBox& second,
                    QCheckBox& third);

// The table of the lines' (rows 1..8) and technical reports' (rows 9..15) row controls, by row
// number and column; the controls belong to their panels, the table only refers to them.
#pragma once

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
class MaskEdit;

struct RowGrid {
    static constexpr int FirstRow = 1;
    static constexpr int LastLine = 8;
    static constexpr int FirstReport = 9;
    static constexpr int LastRow = 15;
    static constexpr int PathGroups = 3; // 0 "Tor SMS", 1 "Tor GPRS", 2 "Tel. GSM"
    static constexpr int PathNumbers = 3;

    template <typename T>
    using Column = std::array<T*, LastRow + 1>; // indexed by row; entry 0 stays empty
    template <typename T> using TextColumn = std::array<T*, LastLine>; // line r at r - 1

    Column<QCheckBox> ActiveFlag{};
    Column<QComboBox> LevelChoice{};
    Column<QLabel> DelayUnit{};
    Column<MaskEdit> DelayTime{};
    Column<MaskEdit> SecondTime{};
    Column<QComboBox> SubsystemNumber{};
    Column<MaskEdit> AlarmCode{};
    Column<MaskEdit> RestoreCode{};
    std::array<std::array<Column<QCheckBox>, PathNumbers>, PathGroups> PathFlags{}; // [g][b][r]
    TextColumn<QLineEdit> AlarmText{};
    TextColumn<QLineEdit> RestoreText{};

    Column<QWidget> ParamsPanel{};
    Column<QWidget> AlarmTextPanel{}; // lines only
    Column<QWidget> RestoreTextPanel{};
    Column<QWidget> PathsPanel{};

    static constexpr bool isLine(int r) { return r >= FirstRow && r <= LastLine; }
    QCheckBox* pathFlag(int g, int b, int r) const { return PathFlags[g][b][r]; }
    QLineEdit* alarmText(int r) const { return isLine(r) ? AlarmText[r - 1] : nullptr; }
    QLineEdit* restoreText(int r) const { return isLine(r) ? RestoreText[r - 1] : nullptr; }
};

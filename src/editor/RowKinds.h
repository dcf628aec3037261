// What each kind of row uses: the columns a report hides on its parameters panel (by child
// position) and the transmission paths its own handler lets it flag.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace rowkinds
{

// Child positions on a parameters panel: the non-windowed children first, then the windowed ones.
enum ParamsPosition : int {
    UnitLabel, // the designed unit label of SecondTime
    DelayFrame,
    DelayUnitLabel,
    SecondFrame,
    AlarmFrame,
    RestoreFrame,
    ActiveBox,
    Level,
    Delay,
    Second,
    Subsystem,
    Alarm,
    Restore,
    ParamsChildCount
};

enum PathBit : std::uint8_t { Sms = 1, Gprs = 2, Phone = 4, AllPaths = Sms | Gprs | Phone };

struct RowKind {
    std::uint16_t hidden; // bit p: position p is hidden
    std::uint8_t paths;   // PathBit set allowed by the row's own handler
};

constexpr std::uint16_t positions(std::initializer_list<int> list)
{
    std::uint16_t mask = 0;
    for (const int p : list)
        mask = static_cast<std::uint16_t>(mask | (1u << p));
    return mask;
}

inline constexpr int LineKind = 1;
inline constexpr int KindCount = 8; // kinds 1..7; 0 is a box without a handler

inline constexpr std::array<RowKind, KindCount> Kinds{{
    {0, 0},
    {0, AllPaths},                                                  // 1 lines
    {positions({UnitLabel, SecondFrame, Level, Second}), AllPaths}, // 2 Sab_Ob
    {positions({DelayFrame, DelayUnitLabel, RestoreFrame, Level, Delay, Restore}), Gprs}, // 3
    {positions({DelayFrame, DelayUnitLabel, RestoreFrame, Level, Delay, Restore}), Sms},  // 4
    {positions({DelayFrame, DelayUnitLabel, AlarmFrame, RestoreFrame, Level, Delay, Subsystem,
                Alarm, Restore}),
     Sms | Phone},                                                     // 5 TO DZW.
    {positions({DelayFrame, DelayUnitLabel, Level, Delay}), AllPaths}, // 6 Aw_Akum, Serwis
    {positions({DelayFrame, DelayUnitLabel, AlarmFrame, Level, Delay, Alarm}), AllPaths}, // 7
}};

// Row kind of row 1..15: 1 for the lines; the reports' own kinds.
constexpr int kindOfRow(int row)
{
    constexpr std::array<int, 7> ReportKinds{2, 3, 4, 5, 7, 6, 6};
    return row >= 9 && row <= 15 ? ReportKinds[static_cast<std::size_t>(row - 9)] : LineKind;
}

constexpr bool isHidden(int kind, int position)
{
    return (Kinds[static_cast<std::size_t>(kind)].hidden >> position) & 1u;
}

constexpr bool allowsPath(int kind, int group)
{
    return (Kinds[static_cast<std::size_t>(kind)].paths >> group) & 1u;
}

} // namespace rowkinds

// Which fields can be edited, as a function of a configuration: the transmission-path switches
// (after the modem type's rule) govern the GPRS and SMS pages and every row's path flags, a row's
// activity governs the rest of its row, and each report keeps only its own columns and paths.
#pragma once

#include <vector>

namespace model
{

class Configuration;

// The modem types, numbered as the window's choice of modem numbers them.
inline constexpr int EnforaModem = 0;
inline constexpr int SimcomModem = 1;

// One entry per fields() index: false where the window greys the field out once it has opened
// this configuration under this modem type. The path switches are taken as the cells store
// them, then as the modem's rule leaves them; a report row's paths are those its own activity
// box lets it flag, as the window leaves them right after reading the rows.
std::vector<bool> enabledFields(const Configuration& config, int modemType);

// The configuration has the GPRS and the phone path on together, which this modem type cannot
// use: showing it, the window switches the phone path off, with its warning.
bool windowTurnsPhonePathOff(const Configuration& config, int modemType);

} // namespace model

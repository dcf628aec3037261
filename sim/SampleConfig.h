// The built-in sample configuration: every section of the terminal holds realistic values.
#pragma once

#include <string>

#include "sim/SimTerminal.h"

namespace sim
{

inline constexpr const char* SampleObjectNumber = "1234";
inline constexpr const char* SampleRemoteObjectNumber = "5678";
inline constexpr const char* SampleAccessCode = "24680";

// The sample's cells, with the given four-digit object number in cells 5 to 8.
Cells sampleCells(const std::string& objectNumber = SampleObjectNumber);

} // namespace sim

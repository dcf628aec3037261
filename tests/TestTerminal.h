// Test helpers: the simulated terminal and the link as the terminal tests set them up, so that
// no outcome depends on how loaded the machine is.
#pragma once

#include "link/TerminalLink.h"
#include "sim/SampleConfig.h"
#include "sim/TerminalSimulator.h"

// Only where a reply is missing on purpose: long enough for a loaded machine to deliver every
// reply that does come, short enough to keep the failing cases quick. Exchanges that should
// succeed keep the port's default time-outs.
inline constexpr int ShortTimeoutMs = 150;

// How long a test waits for what the simulated terminal is sure to do (take bytes off the line):
// the bound only ends a run that went wrong, a loaded machine never comes near it.
inline constexpr int TerminalWaitMs = 60'000;

// A simulated terminal that never drops a frame because the program was held up between two of
// its bytes: the line must stay quiet far longer than any time-out before a partial frame is
// given up.
inline sim::SimulatorOptions steadyLine()
{
    sim::SimulatorOptions options;
    options.interByteGapMs = 60'000;
    return options;
}

inline std::unique_ptr<sim::TerminalSimulator> makeTerminal(sim::Cells cells = sim::sampleCells())
{
    return std::make_unique<sim::TerminalSimulator>(sim::Unit{cells}, steadyLine());
}

// The simulator answers at once and paces nothing, so the fixed pauses between a frame and its
// reply need not be slept; the link counts them instead. One test keeps them over a real line.
inline void skipPauses(TerminalLink& link)
{
    link.setPauseHook([](int) {});
}

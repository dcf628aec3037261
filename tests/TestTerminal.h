// The simulated terminal and the link as the terminal tests set them up, so that no outcome
// depends on how loaded the machine is.
#pragma once

#include "link/TComPort.h"
#include "link/TerminalLink.h"
#include "sim/SampleConfig.h"
#include "sim/TerminalSimulator.h"

// The read time-outs of the terminal tests. A reply that comes gets one that no loaded machine
// reaches, so that a run fails only where a test makes a reply go missing; there the short one
// keeps the failing case quick. The long one also bounds a test's waits for what the simulated
// terminal is sure to do (take bytes off the line): only a run that went wrong reaches it.
inline constexpr int ShortTimeoutMs = 150;
inline constexpr int TerminalWaitMs = 60'000;

inline void patientTimeouts(TComPort& port)
{
    port.setReadTimeout(TerminalWaitMs);
}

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

// Test fixture: the simulated terminal on a pseudo-terminal and the program's port facing it.
#pragma once

#include "link/TComPort.h"
#include "sim/SampleConfig.h"
#include "sim/TerminalSimulator.h"

struct PtyTerminal {
    // Short enough to keep the failure cases quick, long enough for a loaded machine.
    static constexpr int ReadTimeoutMs = 150;

    explicit PtyTerminal(sim::Cells cells = sim::sampleCells()) : sim(sim::Unit{cells})
    {
        port.setPort(sim.slavePath());
        port.setReadTimeout(ReadTimeoutMs);
    }

    sim::TerminalSimulator sim;
    TComPort port;
};

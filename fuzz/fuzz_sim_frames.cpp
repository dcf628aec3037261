// Any byte stream into the simulator's frame parser, with the line going quiet wherever the input
// says: no crash, and every reply has the length the frame table gives it.
#include <cstdint>
#include <cstdlib>

#include "sim/SampleConfig.h"
#include "sim/SimTerminal.h"

namespace
{

// 0xFF 0xFF is a literal 0xFF; 0xFF followed by anything else is a quiet line.
constexpr std::uint8_t Escape = 0xFF;

void check(const std::optional<sim::FrameAnswer>& exchange)
{
    if (!exchange || !exchange->frame || exchange->hangUp) return;
    // Faults set aside, a frame's reply is never longer than what the program reads for it.
    const frames::FrameRow& row = frames::entry(*exchange->frame);
    const std::size_t most =
        static_cast<std::size_t>(row.replyBytes) + static_cast<std::size_t>(row.afterAcceptBytes);
    if (exchange->replyBytes().size() > most) std::abort();
    (void)sim::describe(*exchange);
}

const sim::Cells& localCells()
{
    static const sim::Cells cells = sim::sampleCells();
    return cells;
}

const sim::Cells& remoteCells()
{
    static const sim::Cells cells = sim::sampleCells(sim::SampleRemoteObjectNumber);
    return cells;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    // The first byte picks the terminal's setting: a remote terminal, faults.
    const std::uint8_t setup = data[0];
    sim::SimTerminal terminal(sim::Unit{localCells()});
    if (setup & 1) {
        sim::RemoteTerminal remote;
        remote.unit.cells = remoteCells();
        remote.objectNumber = sim::SampleRemoteObjectNumber;
        remote.phone = "601234567";
        remote.ip = {192, 168, 1, 20};
        terminal.remote() = remote;
    }
    sim::Faults faults;
    faults.silent = setup & 2;
    faults.garbage = setup & 4;
    if (setup & 8) faults.refusedCells = {0, 5, 100, 1023};
    if (setup & 16) faults.hangUpAfterFrames = setup >> 5;
    faults.lateStatusMs = (setup & 32) ? 10 : 0;
    terminal.setFaults(faults);

    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == Escape && i + 1 < size) {
            ++i;
            if (data[i] != Escape) {
                check(terminal.lineIdle());
                if (data[i] == 0) terminal.reset();
                continue;
            }
        }
        check(terminal.feed(data[i]));
    }
    check(terminal.lineIdle());
    return 0;
}

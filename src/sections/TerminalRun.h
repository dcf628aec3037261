// The read and program commands as the window and the command line both run them: the login, the
// sections in their order, the end of programming, and what a failure does to the login.
#pragma once

#include <QByteArray>
#include <functional>
#include <vector>

#include "sections/Drivers.h"

class TerminalPort;
class TerminalSession;

enum class RunResult {
    Done,
    NoLogin,       // no login could be opened (any message already shown)
    SectionFailed, // a section or a cell failed; its message is shown, the next run logs in anew
};

// What the caller adds to a run.
struct RunHooks {
    // Between two exchanges of the run: the window paints and answers the window system there.
    std::function<void()> keepAlive;
    // The login is open and the cells are about to move: the command line starts its progress.
    std::function<void()> sectionsStarting;
};

// Each run reaches the cells of the session's terminal through `port`, a port on the session's
// link.

// "Odczyt": logs in when needed, then reads every section from the terminal into the editor. The
// port's image ends as the terminal's copy: every cell read holds the terminal's byte, every
// other one is erased (0xFF).
RunResult readTerminal(DriverForm& form, TerminalSession& session, TerminalPort& port,
                       const RunHooks& hooks = {});

// "Programowanie": checks that the whole editor encodes (a field that does not convert raises
// EConvertError before the terminal hears anything), logs in when needed, writes every section
// and ends programming, whatever the sections did.
RunResult programTerminal(DriverForm& form, TerminalSession& session, TerminalPort& port,
                          const RunHooks& hooks = {});

// Reads back the cells marked in `cells` (a flag per cell) raw from the terminal into `held`, at
// their addresses; logs in when needed. A cell that cannot be read ends it: `failedCell` names it.
RunResult readBackCells(DriverForm& form, TerminalSession& session, TerminalPort& port,
                        const std::vector<bool>& cells, QByteArray& held, int& failedCell,
                        const RunHooks& hooks = {});

// The read, the programming and the read-back of a whole configuration as runs over a terminal's
// link, without a window: the cells move in the field table's order, and each run returns what it
// did and, when it failed, where and why, for its caller to say in its own way.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "image/CellPort.h"
#include "model/CellWalk.h"

class TerminalLink;
class TerminalSession;
struct Message;

namespace terminal
{

// What the caller adds to a run.
struct RunHooks {
    // Between two exchanges of the run: a window paints and answers the window system there.
    std::function<void()> keepAlive;
    // The login is open and the cells are about to move.
    std::function<void()> sectionsStarting;
    // How far the cells have gone: done of total.
    std::function<void(int done, int total)> progress;
    // Told of every cell access that succeeds on the terminal.
    CellPort::Observer cells;
    // The port failed in the middle of the run (a hung-up line, a server that closed): told with
    // the run as far as it went, the cells it concerned (a read's as far as it came, a
    // programming's, a read-back's held) and why, before the failure goes on to the caller, so
    // that a cut run is recorded like any other.
    std::function<void(const struct RunResult& cut, const QByteArray& cells, const QString& why)>
        portFailed;
};

struct RunResult {
    enum class End {
        Done,
        NoLogin,       // no login could be opened: no code was given, or the message says why
        SectionFailed, // a section's cells did not go through; the next run logs in anew
        CellFailed,    // a read-back cell could not be read
    };
    End end = End::Done;
    QString section; // the section that failed: "10", "20/30", ...
    // The message that says why, as the window words it; none for a login without a code.
    const Message* message = nullptr;
    int cell = -1; // the cell that could not be read back
    [[nodiscard]] bool done() const { return end == End::Done; }
};

struct ReadResult : RunResult {
    // The terminal's copy: every cell read holds the terminal's byte, every other one is erased
    // (0xFF); after a failure, as far as the read went.
    QByteArray cells;
    int sectionsRead = 0;    // the sections read whole, in model::sections()' order
    std::vector<bool> taken; // per cell: read from the terminal
    // "QB7 v1.23" style, as the version request gave it; empty when it gave none.
    std::optional<QString> version;
};

struct ReadBackResult : RunResult {
    QByteArray held; // the expected cells with those read back in their place
};

// "Odczyt": logs in when needed, then reads every section and the terminal's version.
[[nodiscard]] ReadResult readTerminal(TerminalSession& session, const RunHooks& hooks = {});
// "Programowanie" of the cells as they stand: logs in when needed, writes every cell a field of
// the configuration covers, section after section, and ends programming whatever the sections
// did. An inactive row's cells are written as `rows` says: AsRead where the cells are what a read
// gave, so that programming them restores every cell it took. `written`, when given, learns per
// cell whether it was written.
[[nodiscard]] RunResult programTerminal(TerminalSession& session, const QByteArray& cells,
                                        model::InactiveRows rows, const RunHooks& hooks = {},
                                        std::vector<bool>* written = nullptr);
// Reads back the cells marked in `which` raw from the terminal over a copy of `expected`.
[[nodiscard]] ReadBackResult readBack(TerminalSession& session, const std::vector<bool>& which,
                                      const QByteArray& expected, const RunHooks& hooks = {});

// The version request: the terminal's five characters as the tool bar shows them, or nothing
// when the reply was not one.
std::optional<QString> terminalVersion(TerminalLink& link);

// The two messages of a section, as the drivers show them.
struct SectionMessages {
    const Message& readFailed;
    const Message& programFailed;
};
const SectionMessages& sectionMessages(const QString& section);

} // namespace terminal

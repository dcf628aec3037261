#include "sections/TerminalRun.h"

#include <QProgressBar>

#include "image/CellMap.h"
#include "image/CellPort.h"
#include "image/ConfigImage.h"
#include "link/Frames.h"
#include "link/TerminalSession.h"

namespace
{

constexpr std::uint8_t ErasedCell = 0xFF;

// For the run's length the link's between-exchanges hook also keeps the caller alive; whatever
// hook was there before still runs, and is back when the run ends.
class KeptAlive
{
public:
    KeptAlive(TerminalLink& link, const std::function<void()>& keepAlive)
        : link_(link), before_(link.betweenExchanges())
    {
        if (!keepAlive) return;
        link_.setBetweenExchanges([before = before_, keepAlive] {
            if (before) before();
            keepAlive();
        });
    }
    ~KeptAlive() { link_.setBetweenExchanges(before_); }
    KeptAlive(const KeptAlive&) = delete;
    KeptAlive& operator=(const KeptAlive&) = delete;

private:
    TerminalLink& link_;
    std::function<void()> before_;
};

// The login, then the hook that says the cells are about to move.
bool loggedIn(TerminalSession& session, const RunHooks& hooks)
{
    if (session.openTerminalLogin(session.askAccessCode) != 0) return false;
    if (hooks.sectionsStarting) hooks.sectionsStarting();
    return true;
}

// After a failed section the terminal's state is unknown: the next run logs in anew.
RunResult failed(TerminalSession& session)
{
    session.terminalLoginOpen = false;
    return RunResult::SectionFailed;
}

} // namespace

RunResult readTerminal(DriverForm& form, TerminalSession& session, TerminalPort& port,
                       const RunHooks& hooks)
{
    const KeptAlive alive(session.link, hooks.keepAlive);
    if (!loggedIn(session, hooks)) return RunResult::NoLogin;
    // Cells that no section reads stay erased, as an unread terminal cell is.
    port.image().fill(ErasedCell);
    if (readAllSections(form, port) != 0) return failed(session);
    return RunResult::Done;
}

RunResult programTerminal(DriverForm& form, TerminalSession& session, TerminalPort& port,
                          const RunHooks& hooks)
{
    const KeptAlive alive(session.link, hooks.keepAlive);
    checkEditorEncodes(form);
    if (!loggedIn(session, hooks)) return RunResult::NoLogin;
    const bool sectionsFailed = programAllSections(form, port) != 0;
    if (sectionsFailed) session.terminalLoginOpen = false;
    // The terminal is told that programming ends even after a failed section.
    const FrameReply reply = session.link.exchange(frames::Frame::EndOfProgramming);
    if (reply.at(0) == frames::CR) session.terminalLoginOpen = false; // the terminal ended it
    return sectionsFailed ? RunResult::SectionFailed : RunResult::Done;
}

RunResult readBackCells(DriverForm& form, TerminalSession& session, TerminalPort& port,
                        const std::vector<bool>& cells, QByteArray& held, int& failedCell,
                        const RunHooks& hooks)
{
    const KeptAlive alive(session.link, hooks.keepAlive);
    if (!loggedIn(session, hooks)) return RunResult::NoLogin;
    QProgressBar& bar = form.progressBar();
    bar.setRange(0, cellmap::CellCount);
    for (int c = 0; c < cellmap::CellCount && c < int(cells.size()); ++c) {
        if (!cells[std::size_t(c)]) continue;
        const int value = port.read(c);
        if (value < 0) {
            failedCell = c;
            return failed(session);
        }
        held[c] = static_cast<char>(value);
        bar.setValue(c);
    }
    bar.setValue(0);
    return RunResult::Done;
}

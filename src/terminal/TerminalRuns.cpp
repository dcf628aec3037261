#include "terminal/TerminalRuns.h"

#include <map>
#include <stdexcept>

#include "base/Messages.h"
#include "image/CellMap.h"
#include "image/CellPort.h"
#include "image/ConfigImage.h"
#include "link/EComPort.h"
#include "link/Frames.h"
#include "link/TerminalSession.h"
#include "model/CellWalk.h"
#include "model/Configuration.h"
#include "model/FieldTable.h"

namespace terminal
{

namespace
{

constexpr std::uint8_t ErasedCell = 0xFF;
const QString ObjectData = QStringLiteral("10");

// For the run's length the link's between-exchanges hook also keeps the caller alive; whatever
// hook was there before still runs, and is back when the run ends.
class KeptAlive
{
public:
    // The earlier hook is copied before it is replaced, since the destructor needs it to restore
    // the link.
    KeptAlive(TerminalLink& link, const std::function<void()>& keepAlive)
        : link_(link), before_(link.betweenExchanges())
    {
        if (!keepAlive) return;
        // The lambda owns copies of both functions, so it does not depend on this object's
        // members.
        link_.setBetweenExchanges([before = before_, keepAlive] {
            if (before) before();
            keepAlive();
        });
    }
    // Runs on every way out, early returns and exceptions included.
    ~KeptAlive() { link_.setBetweenExchanges(before_); }
    KeptAlive(const KeptAlive&) = delete;
    KeptAlive& operator=(const KeptAlive&) = delete;

private:
    TerminalLink& link_;
    std::function<void()> before_;
};

// The login, then the hook that says the cells are about to move; without a login the result
// says why.
bool loggedIn(TerminalSession& session, const RunHooks& hooks, RunResult& result)
{
    // Only missing communication sets a message here; without a code the message stays as the
    // result had it.
    switch (session.openTerminalLogin(session.askAccessCode)) {
    case Login::Open:
        if (hooks.sectionsStarting) hooks.sectionsStarting();
        return true;
    case Login::NoCommunication:
        result.message = &messages::NoCommunication;
        break;
    case Login::NoCode:
        break;
    }
    result.end = RunResult::End::NoLogin;
    return false;
}

void progress(const RunHooks& hooks, int done, int total)
{
    // Capped because the object data may be read twice, which counts its cells twice and could
    // push the count past the total.
    if (hooks.progress) hooks.progress(qMin(done, total), total);
}

// The cells a run visits when every row is active: what its progress is measured against.
int mostCells()
{
    static const int cells = [] {
        int count = 0;
        for (const model::Section& section : model::sections())
            for (const model::Step& step : section.steps) {
                // The first field of a step stands for the whole step, so cells shared by several
                // fields are counted once.
                const model::Field& f = model::fields()[std::size_t(step.fields.front())];
                // A compact text takes one cell more than its count: a count of 10 adds 11.
                count += f.count + (f.kind == model::FieldKind::CompactText ? 1 : 0);
            }
        return count;
    }();
    return cells;
}

// After a failed section the terminal's state is unknown: the next run logs in anew.
template <class Result>
Result& failed(Result& result, TerminalSession& session, const QString& section,
               const Message& message)
{
    // The result keeps only the message's address, so the message must outlive it; a temporary
    // must not be passed.
    session.terminalLoginOpen = false;
    result.end = RunResult::End::SectionFailed;
    result.section = section;
    result.message = &message;
    return result;
}

// A port failure in the middle of a run, told with the run as far as it went (the section it was
// in marked failed) before it goes on to the caller.
void tellPortFailure(RunResult& result, const RunHooks& hooks, const QString& section,
                     const QByteArray& cells, const EComPort& failure)
{
    if (result.end == RunResult::End::Done) {
        result.end = RunResult::End::SectionFailed;
        result.section = section;
    }
    if (hooks.portFailed) hooks.portFailed(result, cells, QString::fromUtf8(failure.what()));
}

} // namespace

const SectionMessages& sectionMessages(const QString& section)
{
    static const std::map<QString, SectionMessages> table{
        {ObjectData, {messages::ReadFailed10, messages::ProgramFailed10}},
        {QStringLiteral("20/30"), {messages::ReadFailed20, messages::ProgramFailed20}},
        {QStringLiteral("40"), {messages::ReadFailed40, messages::ProgramFailed40}},
        {QStringLiteral("50"), {messages::ReadFailed50, messages::ProgramFailed50}},
        {QStringLiteral("60"), {messages::ReadFailed60, messages::ProgramFailed60}},
    };
    const auto found = table.find(section);
    // A section added to the model needs an entry above, or its first failure ends in this
    // exception instead of a message.
    if (found == table.end()) throw std::out_of_range("no section " + section.toStdString());
    return found->second;
}

std::optional<QString> terminalVersion(TerminalLink& link)
{
    FrameReply reply;
    {
        // The inner block ends the wait as soon as the exchange returns, before the reply is
        // examined.
        const TerminalWait waiting(link);
        reply = link.exchange(frames::Frame::Version);
    }
    const int length = frames::VersionLength + 1;
    // The size is tested first, so the loop and the label below use only positions that the reply
    // has.
    bool ok = reply.bytes.size() == std::size_t(length) && reply.at(length - 1) == frames::CR;
    for (int i = 0; ok && i < frames::VersionLength; ++i)
        ok = reply.at(std::size_t(i)) >= 0;
    if (!ok) return std::nullopt;
    auto ch = [&reply](int i) {
        return QString(QChar::fromLatin1(char(reply.at(std::size_t(i)))));
    };
    // The five-argument form replaces all placeholders in one pass, so a percent sign in the reply
    // is not taken for another placeholder.
    return texts::VersionLabel.arg(ch(0), ch(1), ch(2), ch(3), ch(4));
}

ReadResult readTerminal(TerminalSession& session, const RunHooks& hooks)
{
    ReadResult result;
    const KeptAlive alive(session.link, hooks.keepAlive);
    if (!loggedIn(session, hooks, result)) return result;
    ConfigImage image;
    image.fill(ErasedCell); // cells that no section reads stay erased, as an unread cell is
    TerminalPort port(session.link, image);
    result.taken.assign(cellmap::CellCount, false);
    int done = 0;
    port.setObserver([&result, &hooks, &done](int address, bool write) {
        if (!write) result.taken[std::size_t(address)] = true;
        if (hooks.cells) hooks.cells(address, write);
        progress(hooks, ++done, mostCells());
    });
    model::Cells cells;
    cells.fill(ErasedCell);
    const auto& sections = model::sections();
    QString section;
    try {
        for (std::size_t i = 0; i < sections.size(); ++i) {
            section = sections[i].name;
            // The object data is tried twice: the first exchange after a login may be lost.
            bool ok = model::readSection(sections[i], port, cells) == 0;
            if (!ok && section == ObjectData)
                ok = model::readSection(sections[i], port, cells) == 0;
            if (!ok) {
                result.cells = image.bytes();
                // Through a remote connection a silent object data means the remote terminal is
                // still being reached.
                const bool connecting = section == ObjectData && session.remoteConnected;
                return failed(result, session, section,
                              connecting ? messages::ConnectingToTerminal
                                         : sectionMessages(section).readFailed);
            }
            result.sectionsRead = int(i) + 1;
        }
        progress(hooks, mostCells(), mostCells()); // a row left inactive was not visited
        result.cells = image.bytes();
        section.clear();
        result.version = terminalVersion(session.link);
    } catch (const EComPort& e) {
        result.cells = image.bytes();
        tellPortFailure(result, hooks, section, result.cells, e);
        throw;
    }
    return result;
}

RunResult programTerminal(TerminalSession& session, const QByteArray& cells,
                          model::InactiveRows rows, const RunHooks& hooks,
                          std::vector<bool>* written)
{
    RunResult result;
    const model::Configuration config = model::Configuration::decode(cells);
    const KeptAlive alive(session.link, hooks.keepAlive);
    if (!loggedIn(session, hooks, result)) return result;
    ConfigImage scratch;
    TerminalPort port(session.link, scratch);
    if (written) written->assign(cellmap::CellCount, false);
    int done = 0;
    port.setObserver([written, &hooks, &done](int address, bool write) {
        if (written && write) (*written)[std::size_t(address)] = true;
        if (hooks.cells) hooks.cells(address, write);
        progress(hooks, ++done, mostCells());
    });
    const auto& sections = model::sections();
    QString section;
    try {
        for (std::size_t i = 0; i < sections.size(); ++i) {
            section = sections[i].name;
            if (model::writeSection(sections[i], config, port, rows) != 0) {
                failed(result, session, section, sectionMessages(section).programFailed);
                break;
            }
        }
        if (result.done()) progress(hooks, mostCells(), mostCells());
        if (result.done()) section.clear();
        // The terminal is told that programming ends even after a failed section.
        const FrameReply reply = session.link.exchange(frames::Frame::EndOfProgramming);
        if (reply.at(0) == frames::CR) session.terminalLoginOpen = false; // the terminal ended it
    } catch (const EComPort& e) {
        tellPortFailure(result, hooks, section, cells, e);
        throw;
    }
    return result;
}

ReadBackResult readBack(TerminalSession& session, const std::vector<bool>& which,
                        const QByteArray& expected, const RunHooks& hooks)
{
    ReadBackResult result;
    result.held = expected;
    const KeptAlive alive(session.link, hooks.keepAlive);
    if (!loggedIn(session, hooks, result)) return result;
    ConfigImage image;
    TerminalPort port(session.link, image);
    port.setObserver(hooks.cells);
    int c = 0;
    try {
        for (; c < cellmap::CellCount && c < int(which.size()); ++c) {
            if (!which[std::size_t(c)]) continue;
            const int value = port.read(c);
            if (value < 0) {
                session.terminalLoginOpen = false;
                result.end = RunResult::End::CellFailed;
                result.cell = c;
                return result;
            }
            result.held[c] = static_cast<char>(value);
            progress(hooks, c, cellmap::CellCount);
        }
    } catch (const EComPort& e) {
        result.end = RunResult::End::CellFailed;
        result.cell = c;
        tellPortFailure(result, hooks, {}, result.held, e);
        throw;
    }
    return result;
}

} // namespace terminal

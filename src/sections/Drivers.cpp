/*
 * Moves configuration sections between the editor's controls and a cell port, with the model's
 * step table fixing the order both ways. Reading walks a section's cells into a local buffer,
 * notes how each cell fared, then decodes the buffer and shows the fields that came whole. Writing
 * builds a configuration from the control texts first and sends its cells afterwards. The
 * functions over several sections stop at the first failing one and return its message, a null
 * pointer meaning success.
 */
#include "sections/Drivers.h"

#include <QProgressBar>
#include <array>
#include <utility>

#include "base/Messages.h"
#include "image/CellPort.h"
#include "link/TerminalLink.h"
#include "model/CellWalk.h"
#include "model/FieldTable.h"
#include "model/FieldText.h"
#include "sections/FieldBindings.h"
#include "terminal/TerminalRuns.h"

namespace
{

constexpr int ProgressMaximum = 100;

const model::Section& sectionAt(int section)
{
    // The checked at() throws for an index outside the table; a negative one turns into a huge
    // unsigned value and throws too.
    return model::sections().at(std::size_t(section));
}

const terminal::SectionMessages& messagesOf(int section)
{
    return terminal::sectionMessages(sectionAt(section).name);
}

// What a walk of a section's reads met at each cell.
enum class Met : std::int8_t { Nothing, Value, Failure };

// The step's field came whole: its first cell read, none of its cells failed.
bool cameWhole(const std::array<Met, cellmap::CellCount>& met, const model::Step& step)
{
    // Only the step's first field is tested. A later cell the walk never visited stays Nothing and
    // does not count against it; only a Failure does.
    const model::Field& f = model::fields()[std::size_t(step.fields.front())];
    if (met[std::size_t(f.cell)] != Met::Value) return false;
    for (int i = 0; i < f.count; ++i)
        if (met[std::size_t(f.cell) + std::size_t(i)] == Met::Failure) return false;
    return true;
}

// The section's fields that end at this cell and that the window cannot read as they stand.
bool unreadableEndingAt(const model::Section& section, const model::Cells& cells, int address)
{
    // A field can be judged only once its last cell is in: one at cell 40 with 3 cells is tested
    // at address 42, not before.
    for (const int field : section.fields) {
        const model::Field& f = model::fields()[std::size_t(field)];
        if (f.cell + f.count - 1 == address &&
            model::unreadable(model::Configuration::decode(cells), field))
            return true;
    }
    return false;
}

// Used for writing only. Reading skips just WhileActive steps, so a WrittenWhileActive field is
// still shown when its row is inactive.
bool skippedWhileInactive(const model::Step& step, const model::Configuration& config)
{
    const bool rowDecides =
        step.visit == model::Visit::WhileActive || step.visit == model::Visit::WrittenWhileActive;
    return rowDecides && !config.stored(step.fields.front());
}

} // namespace

int decodeSection(SectionForm& form, int section, CellPort& port)
{
    const model::Section& s = sectionAt(section);
    model::Cells cells{};
    std::array<Met, cellmap::CellCount> met{};
    // The walk gets two callbacks: one reads a cell from the port, the other hands back a value
    // already read.
    const int failure = model::walkRead(
        s,
        [&](int address, int) {
            int value = port.read(address);
            if (value >= 0) cells[std::size_t(address)] = std::uint8_t(value);
            // The byte is already in the buffer, but the walk is told -1, so an unreadable field
            // counts as a failed read.
            if (value >= 0 && unreadableEndingAt(s, cells, address)) value = -1;
            met[std::size_t(address)] = value < 0 ? Met::Failure : Met::Value;
            return value;
        },
        [&](int address) { return int(cells[std::size_t(address)]); });
    // Decoded even after a failed walk, so that the fields read before the failure can still be
    // shown; cells never read are zero here.
    const model::Configuration config = model::Configuration::decode(cells);
    const FieldBindings& bound = form.fieldBindings();
    for (const model::Step& step : s.steps) {
        if (step.visit == model::Visit::WhileActive && !config.stored(step.fields.front()))
            continue;
        if (!cameWhole(met, step)) {
            if (step.visit == model::Visit::ReadMayFail) continue; // the field keeps what it showed
            // The remaining steps are not shown, so their controls keep their earlier contents.
            break;
        }
        for (const int field : step.fields)
            bound.show(field, model::cellText(config, field, model::Unlisted::AsNumber));
    }
    // Tested only after the fields are shown; on failure the bar does not move.
    if (failure < 0) return -1;
    form.progressBar().setValue(SectionProgress[std::size_t(section)]);
    return 0;
}

int encodeSection(SectionForm& form, int section, CellPort& port)
{
    const model::Section& s = sectionAt(section);
    const FieldBindings& bound = form.fieldBindings();
    // Starts from defaults and fills up step by step, so whether a row is stored is judged by what
    // earlier steps have set.
    model::Configuration config;
    // The cells set so far, step after step in the table's order, each written once.
    std::vector<int> cells;
    // Marks the addresses already in the list, since fields may share a cell.
    std::array<bool, cellmap::CellCount> listed{};
    const auto writeSet = [&] {
        for (const int address : cells)
            if (port.write(address, config.byte(address)) != 0) return -1;
        return 0;
    };
    for (const model::Step& step : s.steps) {
        if (skippedWhileInactive(step, config)) continue;
        std::vector<int> set;
        for (const int field : step.fields) {
            bool taken = false;
            try {
                // Besides storing the text, this reports in set which cells the field touched.
                taken = model::setShownText(config, field, bound.text(field), &set);
            } catch (const EConvertError& e) {
                (void)writeSet();
                // The finished steps' cells have been sent by now; that result is dropped because
                // the conversion error is what the caller must hear of.
                throw EFieldConvertError(bound.control(field), e.what());
            }
            if (!taken) {
                (void)writeSet();
                return -1;
            }
        }
        // If one step sets cells 12 and 13 and the next 13 and 14, the list becomes 12, 13, 14.
        // Values are taken from config at writing time, so cell 13 goes out with its latest value.
        for (const int address : set)
            if (!std::exchange(listed[std::size_t(address)], true)) cells.push_back(address);
    }
    if (writeSet() != 0) return -1;
    form.progressBar().setValue(SectionProgress[std::size_t(section)]);
    return 0;
}

const Message* decodeSections(DriverForm& form, CellPort& port, int count)
{
    QProgressBar& bar = form.progressBar();
    bar.setRange(0, ProgressMaximum);
    bar.setValue(0);
    // With nothing to read, the bar has still been reset to 0.
    if (count < 1) return nullptr;

    // A failed object data read is tried once more.
    if (decodeSection(form, ObjectDataSection, port) != 0 &&
        decodeSection(form, ObjectDataSection, port) != 0)
        return &messagesOf(ObjectDataSection).readFailed;
    // Runs after the object data is in the controls and before any later section is read.
    form.runPathHandlers();
    // A count of 3 reads sections 1 and 2 here; a count above SectionCount is cut to the sections
    // there are.
    for (int i = 1; i < count && i < SectionCount; ++i)
        if (decodeSection(form, i, port) != 0) return &messagesOf(i).readFailed;
    // Sections left out (a read that failed there) leave the bar where the last one read left it.
    if (count >= SectionCount) bar.setValue(0);
    return nullptr;
}

const Message* readAllSections(DriverForm& form, CellPort& port, const QString& fileName)
{
    // The version is asked for only when every section has been read, so a failure leaves the
    // label as it was.
    if (const Message* failed = decodeSections(form, port)) return failed;
    readVersion(form, fileName);
    return nullptr;
}

const Message* encodeAllSections(DriverForm& form, ImagePort& port)
{
    // A failing section ends the loop with the bar where the last finished section left it.
    for (int i = 0; i < SectionCount; ++i)
        if (encodeSection(form, i, port) != 0) return &messagesOf(i).programFailed;
    form.progressBar().setValue(0);
    return nullptr;
}

int readVersion(DriverForm& form, const QString& fileName)
{
    // With a file name, no version request goes to the terminal.
    if (!fileName.isEmpty()) {
        form.setVersionLabel(texts::FileLabel.arg(fileName), false);
        return 0;
    }
    showTerminalVersion(form, terminal::terminalVersion(form.terminalLink()));
    return 0;
}

void showTerminalVersion(DriverForm& form, const std::optional<QString>& version)
{
    // An empty optional means the request failed; the failure text is passed with false so it is
    // not taken for a version.
    if (version)
        form.setVersionLabel(*version, true);
    else
        form.setVersionLabel(texts::VersionReadFailed, false);
}

/*
 * Pairs each field's text with its stored and enabled states, in fields() order, choosing between
 * the configuration's text and the field's start text by how the section steps visit the field.
 */
#include "model/FieldStates.h"

#include "model/Enabling.h"
#include "model/FieldTable.h"

namespace model
{

namespace
{

// The fields a read leaves as they were while their row is inactive.
const std::vector<bool>& readOnlyWhileActive()
{
    static const std::vector<bool> skipped = [] {
        std::vector<bool> out(fields().size(), false);
        for (const Section& section : sections())
            for (const Step& step : section.steps)
                if (step.visit == Visit::WhileActive)
                    for (const int field : step.fields)
                        out[std::size_t(field)] = true;
        return out;
    }();
    return skipped;
}

} // namespace

std::vector<FieldState> describe(const Configuration& config, int modemType, Unlisted unlisted)
{
    const std::vector<bool> enabled = enabledFields(config, modemType);
    std::vector<FieldState> states;
    states.reserve(fields().size());
    for (int i = 0; i < static_cast<int>(fields().size()); ++i) {
        const bool stored = config.stored(i);
        // Level, delay, second, subsystem and the two codes fall back to their start texts on an
        // inactive row. The path flags do not: their steps are WrittenWhileActive, so their cells
        // are shown even then.
        const bool read = stored || !readOnlyWhileActive()[std::size_t(i)];
        states.push_back(
            {read ? shownText(config, i, unlisted) : fields()[std::size_t(i)].startText, stored,
             enabled[std::size_t(i)]});
    }
    return states;
}

} // namespace model

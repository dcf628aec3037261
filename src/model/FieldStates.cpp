#include "model/FieldStates.h"

#include "model/Enabling.h"
#include "model/FieldTable.h"

namespace model
{

std::vector<FieldState> describe(const Configuration& config, int modemType, Unlisted unlisted)
{
    const std::vector<bool> enabled = enabledFields(config, modemType);
    std::vector<FieldState> states;
    states.reserve(fields().size());
    for (int i = 0; i < static_cast<int>(fields().size()); ++i) {
        const bool stored = config.stored(i);
        states.push_back({stored ? shownText(config, i, unlisted) : fields()[std::size_t(i)].startText,
                          stored, enabled[std::size_t(i)]});
    }
    return states;
}

} // namespace model

// A configuration described field by field, as the editor shows it once it has opened it: each
// field's text, whether it is stored (its row is active) and whether it can be edited.
#pragma once

#include <QString>
#include <vector>

#include "model/FieldText.h"

namespace model
{

struct FieldState {
    QString value; // an unstored field: what the editor showed before, the field's start text
    bool stored = true;
    bool enabled = true;
};

// One entry per fields() index, lists showing a byte no item shows as its number.
std::vector<FieldState> describe(const Configuration& config, int modemType,
                                 Unlisted unlisted = Unlisted::AsNumber);

} // namespace model

// A field's value as the editor shows it once it has shown a configuration: check boxes "1" or
// "0", lists their item's text, edits their text in the fixed form the codecs read.
#pragma once

#include <QString>

#include "model/Configuration.h"

namespace model
{

// A list's cell may hold a byte no item shows: the window shows no item (""), a description of
// the file as it is shows the byte's number.
enum class Unlisted { AsNoItem, AsNumber };

QString shownText(const Configuration& config, int field, Unlisted unlisted = Unlisted::AsNoItem);

} // namespace model

// A field's value as the editor shows it once it has shown a configuration: check boxes "1" or
// "0", lists their item's text, edits their text in the fixed form the codecs read.
#pragma once

#include <QString>
#include <vector>

#include "model/Configuration.h"

namespace model
{

// A list's cell may hold a byte no item shows: the window shows no item (""), a description of
// the file as it is shows the byte's number.
enum class Unlisted { AsNoItem, AsNumber };

QString shownText(const Configuration& config, int field, Unlisted unlisted = Unlisted::AsNoItem);
// The text the field's cells give before the editor lays it into the field's mask or cuts it to
// its length: what a read puts into the field's control, whose own mask then lays it out.
QString cellText(const Configuration& config, int field, Unlisted unlisted = Unlisted::AsNoItem);

// Writes the field's cells from the text its editor field shows, as saving the editor writes
// them: a number's text converted (EConvertError when it is none), a list's item as its number or
// index (a number for a byte no item shows), a flag with the other bits of its cell cleared, a
// text as the cells hold it. False when a number's text has a character that is no digit: the
// cells stay as they were.
// written, when given, learns each cell set, in the order they are set.
bool setShownText(Configuration& config, int field, const QString& text,
                  std::vector<int>* written = nullptr);

// A number whose digits in its cells come to -1, the readers' failure: the window's read of the
// field fails there, and with it the section's.
bool unreadable(const Configuration& config, int field);

} // namespace model

namespace model
{
// What the editor saves after opening a configuration: every stored field written from the text
// it shows (a list keeping a byte no item shows). The cells no field writes keep their bytes.
Configuration editorSave(const Configuration& opened);
} // namespace model

// A list's cell may hold a byte that no item shows (an erased terminal, another program's value).
// The window shows no item for it, as it always has; a list that keeps unlisted bytes (the editor
// that describes a configuration as it is) remembers that byte, shows it as its number and writes
// it back.
#pragma once

class QComboBox;

namespace unlisted
{
void keep(QComboBox& list);
bool kept(const QComboBox& list);
// The remembered byte, or -1 when the list shows an item or nothing was remembered.
int byte(const QComboBox& list);
// Remembers a byte (0..255) for a list with no item chosen; -1 forgets it.
void setByte(QComboBox& list, int value);
} // namespace unlisted

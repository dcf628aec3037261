// The editor's silent input rules: the clamp to 255, the key filters, the address normaliser and
// the masked display of the access code, with the means to attach them to a field.
#pragma once

#include <QChar>
#include <QString>

#include "base/FieldText.h"

class QLineEdit;
class MaskEdit;

// Change handler: a number above 255 becomes "255"; anything else, a non-number too, stays.
void max_255_validate(QLineEdit& edit);
// Change handler of the ping period: the same clamp.
void okr_pingChange(QLineEdit& edit);
// Key filter: hexadecimal digits pass, a-f become A-F, every other character becomes 0 (dropped).
void hex_validate(QChar& key);
// Key filter: characters that a message text cannot hold become 0 (dropped).
void msg_validate(QChar& key);
// Exit handler of a dotted address: each group as its number, empty or unreadable groups as 0.
void local_ipExit(QLineEdit& edit);
// Leave rule of a dotted address: throws EAddressRangeError when a group is above 255.
void ipGroupsInRange(const QString& fixedText);
// Change handler of the access code: it is always shown masked.
void sziChange(QLineEdit& edit);

using EditHandler = void (*)(QLineEdit&);
using KeyFilter = void (*)(QChar&);
// A condition a complete entry must meet before its field may be left: throws the failure that
// refuses it, returns when the entry may stand.
using LeaveRule = void (*)(const QString& fixedText);

// Runs the handler on every change of the text, typed or set by the program.
void attachChangeHandler(QLineEdit& edit, EditHandler handler);
// Runs the handler whenever the focus leaves the field with its input complete.
void attachExitHandler(MaskEdit& edit, EditHandler handler);
// Passes every typed character through the filter before the field sees it.
void attachKeyFilter(QLineEdit& edit, KeyFilter filter);

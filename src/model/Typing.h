// Typing a value into a field of the editor and leaving the field, as a person at the window
// would: the same characters refused, the same handlers run (the clamp to 255, the address
// rewritten), the same leave rule and completeness test, with the command line's words for what
// the window refuses silently and the window's own where it says why; and the cells that gives.
#pragma once

#include <QString>
#include <QStringList>

#include "model/Configuration.h"

namespace model
{

// The control a field is edited in, as its kind, mask and list make it.
enum class Control {
    CheckBox,
    RadioGroup,
    List,         // a fixed list: an item, or a byte no item shows as its number
    EditableList, // a list whose text is typed freely
    MaskedEdit,
    Edit,
};

// What the control does to typing, as data per field kind and form.
struct TypingRules {
    Control control = Control::Edit;
    // A typed character the key filter drops or changes: hexadecimal digits only (and capital),
    // or the characters a message can hold.
    bool hexDigits = false;
    bool messageCharacters = false;
    bool clampsTo255 = false; // every change: a number above 255 becomes "255"
    bool address = false;     // no group above 255 may be left; the groups rewritten on leaving
    bool number = false;      // padded or not, the same number
    bool mayBeEmpty = false;  // a phone number left empty is one not used
    int maxLength = 0;        // the longest text of an unmasked edit
};

const TypingRules& typingRules(int field);

// The text a person types for the same value: a masked number without or with more leading zeros
// than its positions take is padded to them ("10" in a three-digit delay is "010"); a dotted
// address ("91.200.10.5") is laid into the address field's groups. Any other value is returned
// as it stands, for the field's own rules to judge.
QString typedForm(int field, const QString& value);
// "\"a\", \"b\"": a list's items as a refusal names them.
QString itemList(const QStringList& items);

struct Typed {
    QString refusal; // why the field did not take the value as written; empty when it did
    QString text;    // what the field holds afterwards (the previous text where no key typed it)
    bool complete = true; // a masked field's required positions are all filled
};

// Typing the value into the field that holds `previous`, then leaving it. The refusals are those
// of the command line's import, in the window's words where the window gives them.
Typed typeIn(int field, const QString& previous, const QString& value);

// Why a value the field took may not stand: a masked entry with a required position empty, in
// the window's words; empty when it may. A value the configuration already held (`kept`) stands
// as it is, and so does an empty phone number: a terminal's own shorter number is no typing.
QString incompleteness(int field, const QString& value, const Typed& typed,
                       const QStringList& kept);

// Sets one field of the configuration from the value as typing it into the window showing the
// configuration (the paths as stored) and leaving the field would, the field's present value kept
// as it stands: empty, or why not; the field's cells then hold what saving the editor writes.
// Raises EConvertError, as saving does, for a text that is no number where the cells need one.
QString setTyped(Configuration& config, int field, const QString& value);

} // namespace model

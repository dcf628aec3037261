// A field's value as text, and the way a text becomes its value again: through the control's own
// mask, key filter, change and exit handlers and leave rule, so a value the editor would not keep
// as written is refused with the reason.
#pragma once

#include <QString>

struct CatalogueField;

// Check boxes "1" or "0"; lists their item's text ("" for none); edits their text in the fixed
// form the codecs read. A secret field gives its value in clear: callers mask it for display.
QString fieldValue(const CatalogueField& field);

// Sets the field as the editor would on typing the text and leaving the field. Empty when the
// control took the value unchanged, otherwise why not (in English, for the command line).
QString setFieldValue(const CatalogueField& field, const QString& value);

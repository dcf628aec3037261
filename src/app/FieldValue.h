// A field's value as text, and the way a text becomes its value again: through the control's own
// mask, key filter, change and exit handlers and leave rule, so a value the editor would not keep
// as written is refused with the reason.
#pragma once

#include <QString>
#include <vector>

struct CatalogueField;

// What a field holds in one decoded configuration.
struct FieldState {
    QString value;
    bool stored = true;  // the editor stores it in this state (its row is active)
    bool enabled = true; // not greyed out
};
using FieldStates = std::vector<FieldState>; // in the catalogue's order

// Check boxes "1" or "0"; lists their item's text ("" for none); edits their text in the fixed
// form the codecs read. A secret field gives its value in clear: callers mask it for display.
QString fieldValue(const CatalogueField& field);
// A value as it may be shown: a secret field's characters each as '*', as the editor shows them.
QString maskedValue(const CatalogueField& field, const QString& value);

// Sets the field as the editor would on typing the text and leaving the field. Empty when the
// control took the value unchanged, otherwise why not (in English, for the command line).
QString setFieldValue(const CatalogueField& field, const QString& value);

// Why the window would not let the field be left had a person typed the value it holds: a masked
// field's own completeness test, in the window's words; empty when it would. A field read from a
// terminal may hold a shorter number that no one could type, so callers ask this only of values
// that differ from the configuration's own.
QString typingRefusal(const CatalogueField& field);

// Every field's state, in the catalogue's order.
FieldStates fieldStates(const std::vector<CatalogueField>& fields);

// Sets every field to its value (in the catalogue's order) where it differs, as typing would. A
// second pass catches a switch set early that changed a field the first pass had already set.
void setFieldValues(const std::vector<CatalogueField>& fields, const std::vector<QString>& values);

struct ReportField;
// The fields' present values as the report prints them.
std::vector<ReportField> reportFields(const std::vector<CatalogueField>& fields);

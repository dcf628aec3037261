// Every field of the editor as the model names it: its section, its key, its Polish caption and
// label (model/FieldCaptions.h), and the control bound to it (sections/FieldBindings.h), in the
// model's order.
#pragma once

#include <QString>
#include <vector>

#include "editor/Validators.h"

class QCheckBox;
class QWidget;
class TForm1;

struct CatalogueField {
    QString section; // "10", "20/30", "40", "50", "60": the section whose routine stores it
    QString key;     // "nob", "line3.alarm_text", "report2.gprs1"
    QString caption; // "Dane obiektu / Numer obiektu"
    // The caption without its page's title, as the field's own page shows it: "Numer obiektu",
    // "Linia 3 / Opóźnienie".
    QString label;
    QWidget* control = nullptr;
    // A row's field is stored only while the row is active.
    const QCheckBox* activeWhen = nullptr;
    // What the editor does to typing and on leaving the field, which an imported value must
    // survive unchanged.
    KeyFilter keyFilter = nullptr;
    EditHandler exitHandler = nullptr;
    LeaveRule leaveRule = nullptr;
    bool secret = false; // shown masked, as the editor shows it

    bool stored() const;  // false for a row field of an inactive row
    bool enabled() const; // false when the editor greys it out
};

std::vector<CatalogueField> fieldCatalogue(TForm1& form);
// The field whose control is this one or holds it (a list's text); nullptr for none.
const CatalogueField* catalogueField(const std::vector<CatalogueField>& catalogue,
                                     const QWidget& control);

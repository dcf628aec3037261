// The editor's own handlers of its fields, as the model's typing rules give them: the clamp to
// 255, the address rule and rewrite on leaving, the key filters, the masked access code.
#pragma once

#include "editor/Validators.h"

class SectionForm;

struct FieldHandlers {
    EditHandler change = nullptr; // runs on every change, and once when attached
    EditHandler exit = nullptr;   // runs when the focus leaves it (masked fields)
    LeaveRule leave = nullptr;    // a changed entry must meet it to leave (masked fields)
    KeyFilter keys = nullptr;     // passes every typed character
};

// The handlers of the model's field.
FieldHandlers fieldHandlers(int field);

// Attaches them to the form's named controls; the rows' controls have theirs from the row grid.
// Throws FieldTableError when a control with a handler is missing or not the edit it needs.
void attachFieldHandlers(SectionForm& form);

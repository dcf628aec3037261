// Whether the focused field may be left: every way to another field or page asks this first.
#pragma once

class QWidget;

// False when the focused widget is a masked field holding a change with a required position
// empty or one its leave rule refuses; it then keeps the focus, a beep sounds and the refusal
// goes to the failure handler. Any other widget, or none, may be left.
bool mayLeaveField(QWidget* focused);

// The same for the widget that has the focus now: one call at the start of a page change.
bool mayLeaveFocusedField();

/*
 * Narrows the widget to a MaskEdit by cast, null included, and defers to its mayLeave().
 */
#include "editor/LeaveCheck.h"

#include <QApplication>

#include "editor/MaskEdit.h"

bool mayLeaveField(QWidget* focused)
{
    auto* field = qobject_cast<MaskEdit*>(focused);
    return !field || field->mayLeave();
}

bool mayLeaveFocusedField()
{
    return mayLeaveField(QApplication::focusWidget());
}

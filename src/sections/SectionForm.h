// What the section routines need of the main window: its progress bar, the rows of lines and
// reports, every other editor control by its object name, and the model's fields bound to them.
// The main window implements it.
#pragma once

class FieldBindings;
class QProgressBar;
class QString;
class QWidget;
struct RowGrid;

class SectionForm
{
public:
    virtual QProgressBar& progressBar() = 0;
    // The lines' and reports' row controls by row and column.
    virtual RowGrid& rowGrid() = 0;
    // The editor's control of that object name, or nullptr when there is none.
    virtual QWidget* control(const QString& name) = 0;
    // Every field's control, bound once the form is built.
    virtual const FieldBindings& fieldBindings() = 0;

protected:
    ~SectionForm() = default;
};

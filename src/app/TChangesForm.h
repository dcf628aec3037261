// The list of changed fields, and of the differences from a file: section, caption, the two
// values; a double click on a field's row closes it and names that field, for the window to show.
#pragma once

#include <QDialog>
#include <vector>

#include "app/Comparison.h"

class QTreeWidget;

class TChangesForm : public QDialog
{
    Q_OBJECT

public:
    explicit TChangesForm(QWidget* parent = nullptr);

    // Shows these differences under the two columns' headings. Rows name fields by their place in
    // `fields`; each kind of differing cell follows under its own heading.
    void fill(const QString& title, const QString& aHeading, const QString& bHeading,
              const std::vector<CatalogueField>& fields, const Comparison& comparison);
    // The row count of the list, headings included.
    int rowCount() const;
    // The field chosen by a double click (its place in the catalogue), or -1.
    int chosenField() const { return chosen_; }
    QTreeWidget& list() { return *list_; }

private:
    QTreeWidget* list_;
    int chosen_ = -1;
};

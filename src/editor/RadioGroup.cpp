/*
 * Keeps the chosen index as the one state and derives the buttons from it. A user's click and a
 * program's call both pass through setItemIndex, which stores the index, sets the buttons and then
 * emits. Changing the items or columns recreates the buttons and applies the kept index again.
 */
#include "editor/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent), group_(new QButtonGroup(this))
{
    new QGridLayout(this);
    connect(group_, &QButtonGroup::idClicked, this, &RadioGroup::setItemIndex);
}

void RadioGroup::setItems(const QStringList& items)
{
    items_ = items;
    rebuild();
}

void RadioGroup::setColumns(int columns)
{
    columns_ = qMax(1, columns);
    rebuild();
}

QRadioButton* RadioGroup::button(int index) const
{
    return index >= 0 && index < buttons_.size() ? buttons_[index] : nullptr;
}

// Items fill the columns top to bottom, as many rows per column as the longest column needs.
void RadioGroup::rebuild()
{
    qDeleteAll(buttons_);
    buttons_.clear();
    auto* grid = static_cast<QGridLayout*>(layout());
    const int count = static_cast<int>(items_.size());
    // Rounded up: 5 items in 2 columns need 3 rows, so items 0 to 2 fill the first column.
    const int rows = (count + columns_ - 1) / columns_;
    for (int i = 0; i < count; ++i) {
        auto* radio = new QRadioButton(items_[i], this);
        group_->addButton(radio, i);
        grid->addWidget(radio, i % qMax(1, rows), i / qMax(1, rows));
        buttons_.append(radio);
    }
    // An index past the new items is dropped without emitting itemIndexChanged.
    if (itemIndex_ >= count) itemIndex_ = -1;
    check(itemIndex_);
}

void RadioGroup::check(int index)
{
    // An exclusive group cannot clear its last checked button, so exclusivity pauses meanwhile.
    group_->setExclusive(false);
    for (int i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setChecked(i == index);
    group_->setExclusive(true);
}

void RadioGroup::setItemIndex(int index)
{
    if (index < 0 || index >= items_.size()) index = -1;
    if (index == itemIndex_) return;
    itemIndex_ = index;
    check(index);
    emit itemIndexChanged(index);
}

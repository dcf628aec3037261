// A captioned group of radio buttons chosen by index, laid out in columns; no item or one.
#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

class RadioGroup : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(int columns READ columns WRITE setColumns)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY itemIndexChanged)

public:
    explicit RadioGroup(QWidget* parent = nullptr);

    QStringList items() const { return items_; }
    void setItems(const QStringList& items);
    int columns() const { return columns_; }
    void setColumns(int columns);

    // -1 when no item is selected.
    int itemIndex() const { return itemIndex_; }
    // Out-of-range indexes select nothing. Emits itemIndexChanged only on a real change.
    void setItemIndex(int index);

    QRadioButton* button(int index) const;

signals:
    // The group's click event: the selection changed, by the user or by the program.
    void itemIndexChanged(int index);

private:
    void rebuild();
    void check(int index);

    QStringList items_;
    int columns_ = 1;
    int itemIndex_ = -1;
    QButtonGroup* group_;
    QList<QRadioButton*> buttons_;
};

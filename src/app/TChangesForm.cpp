#include "app/TChangesForm.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/FieldValue.h"
#include "base/ConfigText.h"
#include "base/Messages.h"

namespace
{
constexpr int FieldRole = Qt::UserRole;

QString cellByte(char value)
{
    return QStringLiteral("0x") +
           QStringLiteral("%1").arg(uchar(value), 2, 16, QChar(u'0')).toUpper();
}

// "1 komórka", "3 komórki", "22 komórki", "12 komórek", "30 komórek": Polish counts.
QString uncoveredCount(std::size_t n)
{
    const std::size_t tens = n % 100;
    const std::size_t ones = n % 10;
    const QString& form = n == 1 ? texts::UncoveredCellOne
                          : ones >= 2 && ones <= 4 && (tens < 12 || tens > 14)
                              ? texts::UncoveredCellsFew
                              : texts::UncoveredCellsMany;
    return form.arg(n);
}
} // namespace

TChangesForm::TChangesForm(QWidget* parent) : QDialog(parent), list_(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("TChangesForm"));
    list_->setObjectName(QStringLiteral("ChangesList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setColumnCount(4);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setExpandsOnDoubleClick(false); // activation opens it, by the mouse or by Enter
    auto* help = new QLabel(texts::ChangesHelp, this);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(texts::CloseButton, QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("CloseBtn"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const QVariant field = item->data(0, FieldRole);
        // A double click or Enter on the row of cells opens or closes it.
        if (item->childCount() > 0) item->setExpanded(!item->isExpanded());
        if (!field.isValid()) return;
        chosen_ = field.toInt();
        accept();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(help);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(760, 420);
}

void TChangesForm::fill(const QString& title, const QString& aHeading, const QString& bHeading,
                        const std::vector<CatalogueField>& fields, const Comparison& comparison)
{
    chosen_ = -1;
    setWindowTitle(title);
    list_->clear();
    list_->setHeaderLabels({texts::SectionColumn, texts::FieldColumn, aHeading, bHeading});
    QList<QTreeWidgetItem*> rows;
    for (const FieldDifference& d : comparison.fields) {
        const CatalogueField& f = *d.field;
        auto* row = new QTreeWidgetItem(QStringList{f.section, f.caption,
                                                    quotedValue(maskedValue(f, d.a.value)),
                                                    quotedValue(maskedValue(f, d.b.value))});
        // The place in the catalogue: the same for every form's catalogue.
        row->setData(0, FieldRole, int(d.field - fields.data()));
        rows << row;
    }
    // A heading in bold, its cells below it or, collapsed, inside it.
    const auto cells = [&](const std::vector<int>& list, const QString& heading, bool collapsed) {
        if (list.empty()) return;
        auto* title = new QTreeWidgetItem(QStringList{QString(), heading});
        QFont bold = title->font(1);
        bold.setBold(true);
        title->setFont(1, bold);
        rows << title;
        for (const int cell : list) {
            auto* row = new QTreeWidgetItem(QStringList{QString(), texts::CellRow.arg(cell),
                                                        cellByte(comparison.a[cell]),
                                                        cellByte(comparison.b[cell])});
            if (collapsed)
                title->addChild(row);
            else
                rows << row;
        }
    };
    cells(comparison.uncoveredCells, uncoveredCount(comparison.uncoveredCells.size()), true);
    cells(comparison.hiddenCells, texts::HiddenCellsRow, false);
    // The opening mark only where a row opens.
    list_->setRootIsDecorated(!comparison.uncoveredCells.empty());
    list_->addTopLevelItems(rows);
    for (int c = 0; c < list_->columnCount(); ++c)
        list_->resizeColumnToContents(c);
}

int TChangesForm::rowCount() const
{
    // Every row is top-level, so this counts them all: two fields and three uncovered cells, none
    // hidden, give 2 + 1 + 3 = 6.
    return list_->topLevelItemCount();
}

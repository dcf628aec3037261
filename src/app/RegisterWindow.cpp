#include "app/RegisterWindow.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/ChangeTracker.h"
#include "app/Comparison.h"
#include "app/TChangesForm.h"
#include "app/TForm1.h"
#include "base/Messages.h"
#include "base/Prompts.h"
#include "image/ConfigFile.h"
#include "model/Comparison.h"
#include "model/Enabling.h"
#include "register/SharedLocation.h"
#include "report/ConfigReport.h"
#include "report/ReportFields.h"

using siteregister::Entry;
using siteregister::EntryKind;

namespace
{

constexpr int IdRole = Qt::UserRole;

QString kindShown(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Read:
        return texts::RegisterKindRead;
    case EntryKind::Program:
        return texts::RegisterKindProgram;
    case EntryKind::Verify:
        return texts::RegisterKindVerify;
    case EntryKind::File:
        break;
    }
    return texts::RegisterKindFile;
}

// A damaged entry marked so, an unknown kind as the register names it.
QString kindShown(const Entry& e)
{
    if (e.damage != siteregister::EntryDamage::None)
        return texts::RegisterDamagedKind.arg(
            e.damage == siteregister::EntryDamage::UnknownKind ? e.storedKind : kindShown(e.kind));
    return kindShown(e.kind);
}

// The store's result as the window says it.
QString resultShown(const QString& result)
{
    if (result == QLatin1String("completed")) return texts::RegisterCompleted;
    if (result == QLatin1String("failed")) return texts::RegisterFailed;
    if (result == QLatin1String("differs")) return texts::RegisterDiffers;
    return result;
}

QString localTime(const QDateTime& time)
{
    return time.isValid() ? time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                          : QString();
}

QTreeWidget* list(QWidget* parent, const QStringList& columns, const char* name)
{
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(QLatin1String(name));
    tree->setRootIsDecorated(false);
    tree->setUniformRowHeights(true);
    tree->setHeaderLabels(columns);
    tree->setAccessibleName(columns.first());
    return tree;
}

QPushButton* button(QWidget* parent, QLayout* row, const QString& text, const char* name)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    row->addWidget(b);
    return b;
}

} // namespace

RegisterWindow::RegisterWindow(TForm1& form, std::unique_ptr<siteregister::SiteRegister> store)
    : QDialog(&form), form_(form), store_(std::move(store)), search_(new QLineEdit(this)),
      objects_(list(this,
                    {texts::RegisterObjectColumn, texts::RegisterNameColumn,
                     texts::RegisterAddressColumn, texts::RegisterCountColumn,
                     texts::RegisterProgrammedColumn, texts::RegisterByColumn},
                    "RegisterObjects")),
      entries_(list(this,
                    {texts::RegisterEntryIdColumn, texts::RegisterTimeColumn,
                     texts::RegisterKindColumn, texts::RegisterResultColumn,
                     texts::RegisterInstallerColumn, texts::RegisterPortColumn,
                     texts::RegisterTerminalColumn, texts::RegisterMessageColumn},
                    "RegisterEntries")),
      name_(new QLineEdit(this)), address_(new QLineEdit(this))
{
    setObjectName(QStringLiteral("RegisterWindow"));
    setWindowTitle(texts::RegisterTitle);
    search_->setObjectName(QStringLiteral("RegisterSearchE"));
    name_->setObjectName(QStringLiteral("RegisterNameE"));
    address_->setObjectName(QStringLiteral("RegisterAddressE"));
    entries_->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto* searchRow = new QFormLayout;
    searchRow->addRow(texts::RegisterSearch, search_);
    auto* describeRow = new QHBoxLayout;
    for (const auto& [label, edit] : {std::pair{texts::RegisterNameLabel, name_},
                                      std::pair{texts::RegisterAddressLabel, address_}}) {
        auto* caption = new QLabel(label, this);
        caption->setBuddy(edit);
        edit->setAccessibleName(label.chopped(1));
        describeRow->addWidget(caption);
        describeRow->addWidget(edit, 1);
    }
    QPushButton* describe = button(this, describeRow, texts::RegisterDescribe, "RegisterDescribeB");

    auto* buttons = new QHBoxLayout;
    open_ = button(this, buttons, texts::RegisterOpen, "RegisterOpenB");
    compareEditor_ = button(this, buttons, texts::RegisterCompareEditor, "RegisterCompareEditorB");
    compareTwo_ = button(this, buttons, texts::RegisterCompareTwo, "RegisterCompareTwoB");
    saveAs_ = button(this, buttons, texts::RegisterSaveAs, "RegisterSaveAsB");
    print_ = button(this, buttons, texts::RegisterPrint, "RegisterPrintB");
    buttons->addStretch();
    QPushButton* close = button(this, buttons, texts::CloseButton, "RegisterCloseB");

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(objects_);
    splitter->addWidget(entries_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(splitter, 1);
    layout->addLayout(describeRow);
    layout->addLayout(buttons);
    resize(860, 560);

    connect(search_, &QLineEdit::textChanged, this, [this] { showObjects(); });
    connect(objects_, &QTreeWidget::currentItemChanged, this, [this] { showEntries(); });
    connect(entries_, &QTreeWidget::itemSelectionChanged, this, [this] { enableButtons(); });
    connect(entries_, &QTreeWidget::itemActivated, this, [this] { openInEditor(); });
    connect(describe, &QPushButton::clicked, this, [this] { describeObject(); });
    connect(open_, &QPushButton::clicked, this, [this] { openInEditor(); });
    connect(compareEditor_, &QPushButton::clicked, this, [this] { compareWithEditor(); });
    connect(compareTwo_, &QPushButton::clicked, this, [this] { compareEntries(); });
    connect(saveAs_, &QPushButton::clicked, this, [this] { saveAs(); });
    connect(print_, &QPushButton::clicked, this, [this] { printReport(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    showObjects();
}

RegisterWindow::~RegisterWindow() = default;

void RegisterWindow::showObjects()
{
    const QString chosen = objects_->currentItem() ? objects_->currentItem()->text(0) : QString();
    objects_->clear();
    for (const siteregister::ObjectSummary& o : store_->objects(search_->text().trimmed())) {
        auto* row =
            new QTreeWidgetItem(QStringList{o.number, o.name, o.address, QString::number(o.entries),
                                            localTime(o.lastProgrammed), o.lastProgrammedBy});
        objects_->addTopLevelItem(row);
        if (o.number == chosen) objects_->setCurrentItem(row);
    }
    if (!objects_->currentItem() && objects_->topLevelItemCount() > 0)
        objects_->setCurrentItem(objects_->topLevelItem(0));
    for (int c = 0; c < objects_->columnCount(); ++c)
        objects_->resizeColumnToContents(c);
    showEntries();
}

void RegisterWindow::showEntries()
{
    entries_->clear();
    const QTreeWidgetItem* object = objects_->currentItem();
    name_->setText(object ? object->text(1) : QString());
    address_->setText(object ? object->text(2) : QString());
    if (object) {
        for (const Entry& e : store_->entries(object->text(0))) {
            auto* row = new QTreeWidgetItem(QStringList{
                QString::number(e.id), localTime(e.time), kindShown(e), resultShown(e.result),
                e.installer, e.port, e.terminalVersion, e.message});
            row->setData(0, IdRole, e.id);
            entries_->addTopLevelItem(row);
        }
        if (entries_->topLevelItemCount() > 0) entries_->setCurrentItem(entries_->topLevelItem(0));
    }
    for (int c = 0; c < entries_->columnCount(); ++c)
        entries_->resizeColumnToContents(c);
    enableButtons();
}

std::vector<qint64> RegisterWindow::chosenEntries() const
{
    std::vector<qint64> ids;
    for (int i = 0; i < entries_->topLevelItemCount(); ++i)
        if (entries_->topLevelItem(i)->isSelected())
            ids.push_back(entries_->topLevelItem(i)->data(0, IdRole).toLongLong());
    return ids;
}

std::optional<Entry> RegisterWindow::chosenEntry() const
{
    const std::vector<qint64> ids = chosenEntries();
    if (ids.empty()) return std::nullopt;
    return wholeEntry(ids.front());
}

std::optional<Entry> RegisterWindow::wholeEntry(qint64 id) const
{
    std::optional<Entry> e = store_->entry(id);
    if (!e || e->damage == siteregister::EntryDamage::None) return e;
    QString why;
    switch (e->damage) {
    case siteregister::EntryDamage::UnknownKind:
        why = texts::RegisterDamageKind.arg(QString::number(e->id), e->storedKind);
        break;
    case siteregister::EntryDamage::CellsSize:
        why =
            texts::RegisterDamageCells.arg(QString::number(e->id), QString::number(e->storedCells));
        break;
    case siteregister::EntryDamage::Digest:
    case siteregister::EntryDamage::None:
        why = texts::RegisterDamageDigest.arg(e->id);
        break;
    }
    prompts().failure(messages::RegisterEntryDamaged, why);
    return std::nullopt;
}

void RegisterWindow::enableButtons()
{
    const std::size_t chosen = chosenEntries().size();
    for (QPushButton* b : {open_, compareEditor_, saveAs_, print_})
        b->setEnabled(chosen == 1);
    compareTwo_->setEnabled(chosen == 2);
}

void RegisterWindow::describeObject()
{
    const QTreeWidgetItem* object = objects_->currentItem();
    if (!object) return;
    if (const siteregister::Failure f = store_->describeObject(
            object->text(0), name_->text().trimmed(), address_->text().trimmed()))
        prompts().failure(messages::RegisterUnavailable, f.detail);
    showObjects();
}

void RegisterWindow::openInEditor()
{
    const std::optional<Entry> e = chosenEntry();
    if (e) form_.openCells(e->cells, texts::RegisterEntryName.arg(e->id));
}

void RegisterWindow::compareWithEditor()
{
    if (const std::optional<Entry> e = chosenEntry()) {
        const QString name = texts::RegisterEntryName.arg(e->id);
        form_.compareWithEditor(e->cells, name, texts::RegisterCompareTitle.arg(e->id),
                                texts::RegisterEntryColumn);
    }
}

void RegisterWindow::compareEntries()
{
    const std::vector<qint64> ids = chosenEntries();
    if (ids.size() != 2) return;
    // The older first, as "Było" and "Jest" read.
    const std::optional<Entry> before = wholeEntry(ids[1]);
    if (!before) return;
    const std::optional<Entry> after = wholeEntry(ids[0]);
    if (!before || !after) return;
    const model::Configuration a = model::Configuration::decode(before->cells);
    const model::Configuration b = model::Configuration::decode(after->cells);
    const Comparison comparison =
        catalogueComparison(model::compare(a, b, model::SimcomModem),
                            form_.changeTracker().fields(), before->cells, after->cells);
    if (comparison.equal()) {
        prompts().message(messages::RegisterSameEntries);
        return;
    }
    TChangesForm shown(this);
    shown.fill(texts::RegisterEntriesTitle.arg(before->id).arg(after->id),
               texts::RegisterEntryName.arg(before->id), texts::RegisterEntryName.arg(after->id),
               form_.changeTracker().fields(), comparison);
    prompts().exec(shown);
}

void RegisterWindow::saveAs()
{
    const std::optional<Entry> e = chosenEntry();
    if (!e) return;
    FileDialog dialog{texts::SaveDialogTitle, texts::ConfigFileFilter, texts::ConfigFileSuffix,
                      QString(), QStringLiteral("%1-%2.qb7").arg(e->object).arg(e->id)};
    const QString path = prompts().saveFileName(dialog);
    if (!path.isEmpty() && !writeConfigFile(path, e->cells))
        prompts().message(messages::FileWriteError);
}

void RegisterWindow::printReport()
{
    const std::optional<Entry> e = chosenEntry();
    if (!e) return;
    const QTreeWidgetItem* object = objects_->currentItem();
    ReportInfo info{e->time.toLocalTime(),
                    e->terminalVersion,
                    texts::RegisterEntryName.arg(e->id),
                    object ? object->text(1) : QString(),
                    object ? object->text(2) : QString(),
                    e->installer};
    const ConfigReport report(reportFields(model::Configuration::decode(e->cells)), info);
    QPrinter printer(QPrinter::HighResolution);
    setReportPage(printer);
    printer.setDocName(texts::ReportTitle);
    if (!prompts().choosePrinter(printer)) return;
    if (report.print(printer) == 0) prompts().message(messages::ReportPrintFailed);
}

void showRegisterWindow(TForm1& form)
{
    if (form.registerLocation().isEmpty()) {
        prompts().failure(messages::RegisterUnavailable, texts::RegisterNone);
        return;
    }
    siteregister::SiteRegister::Opened opened =
        siteregister::SiteRegister::open(form.registerLocation());
    if (!opened.store) {
        prompts().failure(messages::RegisterUnavailable,
                          opened.failure.detail.isEmpty()
                              ? siteregister::shownLocation(form.registerLocation())
                              : opened.failure.detail);
        return;
    }
    auto* window = new RegisterWindow(form, std::move(opened.store));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

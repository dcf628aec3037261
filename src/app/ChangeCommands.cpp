// The window's commands about changes: the question before edits are dropped, "Nowy", the list of
// changes and the comparison with a file, and the commands' shortcuts.
#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>

#include "app/ChangeTracker.h"
#include "app/FileQuestions.h"
#include "app/RegisterSettingsDialog.h"
#include "app/RegisterWindow.h"
#include "app/TChangesForm.h"
#include "app/TForm1.h"
#include "base/Guard.h"
#include "base/Messages.h"
#include "editor/LeaveCheck.h"
#include "editor/RadioGroup.h"
#include "image/CellPort.h"
#include "image/ConfigFile.h"
#include "model/Comparison.h"
#include "model/EditorTexts.h"
#include "model/Enabling.h"
#include "terminal/TerminalRuns.h"
#include "ui_TForm1.h"

void TForm1::buildChangeCommands()
{
    const auto item = [this](const QString& text, const char* name, void (TForm1::*handler)()) {
        auto* action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        connectGuarded(action, &QAction::triggered, this,
                       [this, handler] { runExclusive(handler); });
        return action;
    };
    Nowy1 = item(texts::NewItem, "Nowy1", &TForm1::Nowy1Click);
    Porwnajzplikiem1 = item(texts::CompareItem, "Porwnajzplikiem1", &TForm1::Porwnajzplikiem1Click);
    Pokazmiany1 = item(texts::ChangesItem, "Pokazmiany1", &TForm1::Pokazmiany1Click);
    registerItem_ = new QAction(texts::RegisterItem, this);
    registerItem_->setObjectName(QStringLiteral("RegisterItem"));
    registerItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connectGuarded(registerItem_, &QAction::triggered, this, [this] { showRegisterWindow(*this); });
    registerSettingsItem_ = new QAction(texts::RegisterSettingsItem, this);
    registerSettingsItem_->setObjectName(QStringLiteral("RegisterSettingsItem"));
    connectGuarded(registerSettingsItem_, &QAction::triggered, this,
                   [this] { askRegisterSettings(*this); });
    compareDialog_.title = texts::CompareDialogTitle; // its filter and folder: connectCommands

    // The window holds them too, so that their keys work while the menu is closed (Ctrl+P, the
    // report's, is held there as well).
    Nowy1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    ui->Otwrz1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    ui->Zapisz1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // The terminal's two: keys no field takes, shown in their menu.
    ui->Odczyt1->setShortcut(QKeySequence(Qt::Key_F5));
    ui->Programowanie1->setShortcut(QKeySequence(Qt::Key_F6));
    addActions({Nowy1, ui->Otwrz1, ui->Zapisz1, ui->Odczyt1, ui->Programowanie1, registerItem_});
}

bool TForm1::mayDropChanges()
{
    return !changes_ || !changes_->modified() || prompts().ask(messages::DropChanges);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (!mayDropChanges()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TForm1::Nowy1Click()
{
    if (!mayLeaveFocusedField()) return;
    if (!mayDropChanges()) return;
    setFieldValues(changes_->fields(), changes_->startValues());
    image_.fill(0);
    setVersionLabel(texts::ModelLabel, false);
    changes_->takeBaseline();
}

void TForm1::Pokazmiany1Click()
{
    if (!mayLeaveFocusedField()) return;
    Comparison changes;
    changes.fields = changes_->changes();
    if (changes.fields.empty()) {
        prompts().message(messages::NoChanges);
        return;
    }
    TChangesForm list(this);
    list.fill(texts::ChangesTitle, texts::BeforeColumn, texts::AfterColumn, changes_->fields(),
              changes);
    prompts().exec(list);
    if (list.chosenField() >= 0)
        showField(*changes_->fields()[std::size_t(list.chosenField())].control);
}

void TForm1::Porwnajzplikiem1Click()
{
    if (!mayLeaveFocusedField()) return;
    const QString path = prompts().openFileName(compareDialog_);
    if (path.isEmpty()) return;
    compareDialog_.fileName = path;
    compareDialog_.folder = QFileInfo(path).absolutePath();
    QByteArray file;
    if (readConfigFile(path, file) != ConfigFileRead::Ok) {
        prompts().message(messages::FileReadError);
        return;
    }
    if (!mayOpenAsConfiguration(path)) return;
    const QString name = QFileInfo(path).fileName();
    compareWithEditor(file, name, texts::CompareTitle.arg(name), texts::FileColumn);
}

void TForm1::compareWithEditor(const QByteArray& file, const QString& name, const QString& title,
                               const QString& heading)
{
    // What "Zapisz" would write now: the editor over the cells it holds, which stay as they are.
    ConfigImage editor = image_;
    ImagePort port(editor);
    if (const Message* failed = encodeAllSections(*this, port)) prompts().message(*failed);
    const model::Configuration stored = model::Configuration::decode(file);
    if (const QString section = model::unreadSection(stored); !section.isEmpty()) {
        prompts().message(terminal::sectionMessages(section).readFailed);
        return;
    }
    // A file is shown as it is: under the modem type that allows every path combination, the path
    // switches as stored. The editor's own cells, written under the window's modem type, read
    // alike under it.
    const Comparison comparison = catalogueComparison(
        model::compare(stored, model::Configuration::decode(editor.bytes()), model::SimcomModem),
        changes_->fields(), file, editor.bytes());
    if (comparison.equal()) {
        Message same = messages::SameAsFile;
        same.text = same.text.arg(name);
        prompts().message(same);
        return;
    }
    TChangesForm list(this);
    list.fill(title, heading, texts::EditorColumn, changes_->fields(), comparison);
    prompts().exec(list);
    if (list.chosenField() >= 0)
        showField(*changes_->fields()[std::size_t(list.chosenField())].control);
}

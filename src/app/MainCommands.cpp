// The main window's file and terminal commands: open, save, read and program, each run alone,
// with the window kept painting while the terminal is talked to.
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QToolButton>

#include "app/ChangeTracker.h"
#include "app/FileQuestions.h"
#include "app/HeldStatus.h"
#include "app/TForm1.h"
#include "base/Guard.h"
#include "base/Messages.h"
#include "editor/LeaveCheck.h"
#include "image/CellMap.h"
#include "image/CellPort.h"
#include "image/ConfigFile.h"
#include "register/RunRecorder.h"
#include "register/SharedLocation.h"
#include "terminal/TerminalRuns.h"
#include "ui_TForm1.h"

namespace
{
// Often enough for the window to paint and answer the window system; rarely enough that the
// run pays nothing measurable for it.
constexpr int KeepAliveEveryMs = 15;

} // namespace

bool mayOpenAsConfiguration(const QString& path)
{
    const qint64 size = configFileSize(path);
    if (size == cellmap::CellCount) return true;
    Message question = messages::OpenOtherSize;
    question.text = question.text.arg(QFileInfo(path).fileName()).arg(size);
    return prompts().ask(question);
}

void TForm1::connectCommands()
{
    for (FileDialog* dialog : {&openDialog_, &saveDialog_, &compareDialog_}) {
        dialog->filter = texts::ConfigFileFilter;
        dialog->defaultSuffix = texts::ConfigFileSuffix;
        dialog->folder = QStringLiteral(".");
    }
    openDialog_.title = texts::OpenDialogTitle;
    saveDialog_.title = texts::SaveDialogTitle;

    struct Command {
        QAction* item;
        QToolButton* button;
        void (TForm1::*handler)();
    };
    const std::array<Command, 4> commands{{
        {ui->Otwrz1, ui->ToolButton5, &TForm1::Otwrz1Click},
        {ui->Zapisz1, ui->ToolButton6, &TForm1::Zapisz1Click},
        {ui->Odczyt1, ui->ToolButton7, &TForm1::Odczyt1Click},
        {ui->Programowanie1, ui->ToolButton8, &TForm1::Programowanie1Click},
    }};
    for (const Command& c : commands) {
        const auto handler = c.handler;
        connectGuarded(c.item, &QAction::triggered, this,
                       [this, handler] { runExclusive(handler); });
        connectGuarded(c.button, &QToolButton::clicked, this,
                       [this, handler] { runExclusive(handler); });
    }
}

void TForm1::runExclusive(void (TForm1::*command)())
{
    if (commandRunning_) return;
    commandRunning_ = true;
    struct Done {
        bool& running;
        ChangeTracker* changes;
        ~Done()
        {
            running = false;
            if (changes) changes->schedule(); // the run's edits are compared once, now
        }
    } done{commandRunning_, changes_.get()};
    sinceEvents_.restart();
    heldStatus_->release();
    (this->*command)();
}

void TForm1::keepWindowAlive()
{
    if ((!commandRunning_ && !waiting_) || sinceEvents_.elapsed() < KeepAliveEveryMs) return;
    // User input waits until the run is over: nothing typed or clicked can start a second one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sinceEvents_.restart();
}

void TForm1::moveCursorToClientOrigin()
{
    QCursor::setPos(centralWidget()->mapToGlobal(QPoint(0, 0)));
}

terminal::RunHooks TForm1::runHooks(siteregister::EntryKind kind)
{
    terminal::RunHooks hooks;
    hooks.keepAlive = [this] { keepWindowAlive(); };
    hooks.progress = [this](int done, int total) {
        if (progressBar().maximum() != total) progressBar().setRange(0, total);
        progressBar().setValue(done);
    };
    hooks.cells = cellObserver_;
    hooks.portFailed = [this, kind](const terminal::RunResult& cut, const QByteArray& cells,
                                    const QString& why) {
        progressBar().setValue(0);
        record(kind, cut, cells, std::nullopt, why);
    };
    return hooks;
}

void TForm1::Odczyt1Click()
{
    if (!mayLeaveFocusedField()) return;
    if (!mayDropChanges()) return;
    ChangeTracker::Loading loading(*changes_);
    const terminal::ReadResult read =
        terminal::readTerminal(session, runHooks(siteregister::EntryKind::Read));
    progressBar().setValue(0);
    if (read.end == terminal::RunResult::End::NoLogin) {
        if (read.message) prompts().message(*read.message);
        return;
    }
    // The editor shows what came whole from the terminal, the image holds every cell read.
    image_.replace(read.cells);
    if (!read.done()) record(siteregister::EntryKind::Read, read, image_.bytes(), read.version);
    ImagePort port(image_);
    if (const Message* failed = decodeSections(*this, port, read.sectionsRead)) {
        prompts().message(*failed);
        return;
    }
    if (!read.done()) {
        prompts().message(*read.message);
        return;
    }
    record(siteregister::EntryKind::Read, read, image_.bytes(), read.version);
    showTerminalVersion(*this, read.version);
    loading.done();
    prompts().message(messages::ReadDone);
}

void TForm1::Programowanie1Click()
{
    if (!mayLeaveFocusedField()) return;
    // What the editor writes, over the cells it holds, which stay as they are: a field that does
    // not convert ends the command here, before the terminal hears anything.
    ConfigImage encoded = image_;
    ImagePort port(encoded);
    const int progress = progressBar().value();
    const Message* failed = encodeAllSections(*this, port);
    progressBar().setValue(progress);
    if (failed) { // a field its cells cannot take: the terminal is left as it is
        prompts().message(*failed);
        return;
    }
    const terminal::RunResult result =
        terminal::programTerminal(session, encoded.bytes(), model::InactiveRows::Skipped,
                                  runHooks(siteregister::EntryKind::Program));
    progressBar().setValue(0);
    if (result.end == terminal::RunResult::End::NoLogin) {
        if (result.message) prompts().message(*result.message);
        return;
    }
    record(siteregister::EntryKind::Program, result, encoded.bytes());
    // A failed section says so; the end of programming is still said.
    if (result.done())
        changes_->takeBaseline(); // the terminal holds the editor
    else
        prompts().message(*result.message);
    prompts().message(messages::ProgramDone);
}

QString TForm1::registerLocation() const
{
    return recorder_ ? recorder_->location() : QString();
}

void TForm1::setRegister(const QString& location, const QString& installer)
{
    recorder_ = std::make_unique<siteregister::RunRecorder>(location, installer);
}

void TForm1::record(siteregister::EntryKind kind, const terminal::RunResult& result,
                    const QByteArray& cells, const std::optional<QString>& version,
                    const QString& portFailure)
{
    if (!recorder_) return;
    siteregister::Entry entry =
        siteregister::runEntry(kind, result, cells, session.ComPort1.port(), version);
    if (!portFailure.isEmpty()) entry.message = portFailure;
    // Through a remote connection, the object reached is the one the connect dialog named.
    if (session.remoteConnected) entry.remoteObject = RemoteConnectTexts[0].trimmed();
    const std::optional<siteregister::RecordNotice> notice = recorder_->record(entry);
    for (const siteregister::SiteRegister::SetAside& refused : recorder_->takeSetAside())
        ui->StatusBar1->showMessage(texts::RegisterSetAside.arg(
            recorder_->location(), refused.entry.time.toLocalTime().toString(Qt::ISODate),
            refused.entry.object, refused.reason));
    if (!notice) return;
    ui->StatusBar1->showMessage(
        (notice->kind == siteregister::RecordNotice::Queued ? texts::RegisterQueued
                                                            : texts::RegisterNotRecorded)
            .arg(siteregister::shownLocation(recorder_->location()), notice->failure.detail));
}

void TForm1::Otwrz1Click()
{
    if (!mayLeaveFocusedField()) return;
    const QString path = prompts().openFileName(openDialog_);
    if (path.isEmpty()) { // a cancelled dialog opens nothing
        moveCursorToClientOrigin();
        return;
    }
    openDialog_.fileName = path;
    openDialog_.folder = QFileInfo(path).absolutePath();
    QByteArray cells;
    switch (readConfigFile(path, cells)) {
    case ConfigFileRead::CannotOpen:
        prompts().message(messages::FileReadError);
        break;
    case ConfigFileRead::Short:
        // The image and the editor keep what they held: a half-replaced image would leak into
        // later saves.
        prompts().message(messages::FileReadError);
        return;
    case ConfigFileRead::Ok:
        if (!mayOpenAsConfiguration(path)) break; // the image and the editor keep what they held
        openCells(cells, QFileInfo(path).fileName());
        break;
    }
    moveCursorToClientOrigin();
}

bool TForm1::openCells(const QByteArray& cells, const QString& name)
{
    // Asked only now: a cancelled dialog, or a file that could not have replaced the edits,
    // puts nothing at risk.
    if (!mayDropChanges()) return false;
    image_.replace(cells);
    ChangeTracker::Loading loading(*changes_);
    ImagePort port(image_);
    port.setObserver(cellObserver_);
    if (const Message* failed = readAllSections(*this, port, name)) {
        prompts().message(*failed);
        return false;
    }
    loading.done();
    return true;
}

void TForm1::Zapisz1Click()
{
    if (!mayLeaveFocusedField()) return;
    ImagePort port(image_);
    port.setObserver(cellObserver_);
    // A field that does not convert ends the command here.
    if (const Message* failed = encodeAllSections(*this, port)) prompts().message(*failed);
    const QString path = prompts().saveFileName(saveDialog_);
    if (!path.isEmpty()) {
        saveDialog_.fileName = path;
        saveDialog_.folder = QFileInfo(path).absolutePath();
        if (writeConfigFile(path, image_.bytes()))
            changes_->takeBaseline();
        else
            prompts().message(messages::FileWriteError);
    }
    moveCursorToClientOrigin();
}

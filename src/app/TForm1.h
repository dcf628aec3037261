// The main window: the editor's pages and section tree, the command bar and port choice; it owns
// the serial port and the login flags, and reads the settings file at start and writes it at exit.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <stdexcept>

#include "base/Prompts.h"
#include "editor/DependentEnabling.h"
#include "editor/RowGrid.h"
#include "image/CellPort.h"
#include "image/ConfigImage.h"
#include "link/TerminalSession.h"
#include "register/RegisterEntry.h"
#include "sections/Drivers.h"
#include "terminal/TerminalRuns.h"

namespace Ui
{
class TForm1;
}
class ChangeTracker;
class HeldStatus;
namespace siteregister
{
class RunRecorder;
}
class QAction;
class QActionGroup;
class QMenu;
class QLabel;
class QTreeWidgetItem;
class RowViews;
class TAboutBox;
class TConnectForm;
class TPasswordDlg;
struct Settings;

// The path switches and the groups they govern, on a form the designed face was set up on.
PathControls pathControlsOf(const Ui::TForm1& ui);

class TForm1 : public QMainWindow, public DriverForm, public SessionDialogs
{
    Q_OBJECT

public:
    // settingsPath: the settings file, fixed for the window's life (the start folder's one).
    explicit TForm1(const QString& settingsPath, QWidget* parent = nullptr);
    // Ends an open login, closes the port, writes the settings file.
    ~TForm1() override;

    // A control, menu item or page of the form by its object name and type, for the command
    // line, the tests and the benchmarks; a name that is not there, or not of that type, raises
    // std::logic_error naming it.
    template <class T> T* named(const QString& name) const
    {
        T* found = findChild<T*>(name);
        if (!found) throw std::logic_error("the main window has no control " + name.toStdString());
        return found;
    }
    // The port ComPort1, the link, the login and remote state.
    TerminalSession session;
    bool perRowView = false;
    // Off for a form that only runs the drivers (the command line): it reads the settings file
    // but leaves it as it was.
    bool writeSettingsAtExit = true;
    std::array<QString, 3> RemoteConnectTexts; // remote object number, GSM phone, IP text
    // The dialogs, created by the process entry after the window and kept for its life.
    TAboutBox* AboutBox = nullptr;
    TPasswordDlg* PasswordDlg = nullptr;
    TConnectForm* ConnectForm = nullptr;

    // The port choice's shared steps: close the port, end the login, caption, status bar.
    void applySerialPort();
    // Chooses a port the system reported, by its stable name (remembered in the settings file).
    void chooseDetectedPort(const QString& stableName);
    // The port menu as it is when it opens: the device each COMn opens now, then the ports the
    // system reports now.
    void refreshPortMenu();
    // The items of the ports the system reported when the menu last opened.
    QList<QAction*> detectedPortItems() const { return detectedItems_; }
    // The port menu's item of COM1..COM8.
    QAction* portMenuItem(int port) const;
    // The default installer code of a new configuration (settings file, "24680" unless set).
    QString defaultInstallerCode() const { return defaultInstallerCode_; }

    std::optional<QString> askAccessCode() override;
    bool askRemoteConnection() override;
    // The lines' and reports' row controls by row and column.
    RowGrid& rowGrid() override { return grid_; }
    DependentEnabling& enabling() { return *enabling_; }

    QProgressBar& progressBar() override;
    QWidget* control(const QString& name) override;
    const FieldBindings& fieldBindings() override { return *bindings_; }
    void runPathHandlers() override;
    void setVersionLabel(const QString& text, bool fromTerminal) override;
    TerminalLink& terminalLink() override { return session.link; }

    // The editor's cells: all zeros at first and after "Nowy", then what the last read left (the
    // terminal's copy), what the last file opened held, or what the last save wrote.
    ConfigImage& image() { return image_; }
    // Told of every cell access of the window's reads, programmings, openings and savings.
    void setCellObserver(CellPort::Observer observer) { cellObserver_ = std::move(observer); }

    // With no settings file at start: the port choice of a first start (the one adapter when
    // COM1 has no device), once. The window makes it after its first painting; a form that is
    // never shown asks for it.
    void finishFirstStart();

    // True while a read, program, open or save runs: no second command starts meanwhile.
    bool commandRunning() const { return commandRunning_; }

    // Whether the editor differs from what it last read, opened, saved or programmed.
    ChangeTracker& changeTracker() { return *changes_; }
    // True when there is nothing to lose, or the user agrees to drop the changes.
    bool mayDropChanges();
    // Says in the status bar why the last command failed, until the next command speaks.
    void holdStatus(const QString& cause);
    // Opens the cells into the editor as "Otwórz" opens a file named so, after the unsaved-edits
    // question; false when the editor keeps what it held.
    bool openCells(const QByteArray& cells, const QString& name);
    // "Porównaj z plikiem…" of these cells, named so, against the editor, under this title.
    void compareWithEditor(const QByteArray& cells, const QString& name, const QString& title,
                           const QString& heading);
    // The site register the window records in; empty: none.
    QString registerLocation() const;
    // From now on each read and programming is recorded in the site register at `location`
    // (none: nothing is recorded), by `installer`.
    void setRegister(const QString& location, const QString& installer);
    // The tree's node of the section whose page holds this control; -1 for none.
    int sectionNodeOf(const QWidget& control) const;
    // "Nowy", "Porównaj z plikiem…", "Pokaż zmiany…" in the menu "Plik".
    QAction* Nowy1 = nullptr;
    QAction* Porwnajzplikiem1 = nullptr;
    QAction* Pokazmiany1 = nullptr;
    QAction* registerItem_ = nullptr;         // "Rejestr obiektów…"
    QAction* registerSettingsItem_ = nullptr; // "Rejestr i instalator…"

public slots:
    // The file and terminal commands; the picture buttons run the same.
    void Otwrz1Click();
    void Zapisz1Click();
    // "Drukuj raport…": the editor's present values as the printed report, through the print
    // dialog.
    void Drukujraport1Click();
    void Nowy1Click();
    void Porwnajzplikiem1Click();
    void Pokazmiany1Click();
    void Odczyt1Click();
    void Programowanie1Click();
    void ToolButton11Click();
    // The handler of the port menu items COM11..COM81: port n = 1..8.
    void COMn1Click(int port);
    // "Port sieciowy…": a network serial server's address asked for and chosen as the port.
    void NetworkPortClick();
    void Zakocz1Click();
    void Oprogramie1Click();
    void Pomoc2Click();
    void FormShow();
    void TreeView1Change(QTreeWidgetItem* node);
    void opc1_0Click();
    void opc1_1Click();
    void opc1_2Click();
    void ModemType_RGClick();
    void ViewBtnClick();
    // A sub-page of the lines' (reports') page controls is about to change.
    void PageControl2Changing();
    void PageControl3Changing();
    // Shows the page, sub-page and row that hold this control, and puts the focus in it.
    void showField(QWidget& control);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Asks before edits are dropped; "Nie" keeps the window open.
    void closeEvent(QCloseEvent* event) override;
    // Tab and Shift+Tab: the section tree, the shown page's fields, the tool bar, round again.
    bool focusNextPrevChild(bool next) override;

private:
    // Every control of the form under its own name: ui->nob, ui->ToolButton11, ui->PageControl1.
    std::unique_ptr<Ui::TForm1> ui;

    void buildCommandBar();
    // The client area in a scroll area: scroll bars appear when the window is smaller than it.
    void scrollBelowTheFormsSize();
    // The change commands' menu items and the commands' shortcuts.
    void buildChangeCommands();
    // The hidden form that decodes a file to compare, made on first use.
    void buildPortMenu();
    void buildEditorPages();
    void applySettings(const Settings& settings);
    // With no settings file: the one adapter, or where to choose among several (DetectedPorts).
    void applyFirstStart();
    bool firstStart_ = false; // no settings file at start, ports not yet looked for
    QHash<QString, QPointer<QWidget>> controlsByName_;
    // While the program waits for the terminal: the connecting state in the status bar, the
    // wait cursor, and the window painting.
    void showConnecting(bool waiting);
    // The remote button's face and, in the status bar, the outcome of the last attempt.
    void showRemoteFace();
    void connectCommands();
    // Runs a command unless one is running already.
    void runExclusive(void (TForm1::*command)());
    // Between two exchanges of a long run: painting and the window system's events, not input.
    void keepWindowAlive();
    // What the window adds to a read or program run: keepWindowAlive between exchanges, the
    // progress bar, and the run's entry in the register should the port fail in it.
    terminal::RunHooks runHooks(siteregister::EntryKind kind);
    void moveCursorToClientOrigin();

    QString settingsPath_;
    ConfigImage image_;
    CellPort::Observer cellObserver_;
    QString defaultInstallerCode_;
    std::array<QAction*, 8> portItems_{};
    QAction* networkPortItem_ = nullptr; // "Port sieciowy…", checked while such a port is chosen
    QActionGroup* portGroup_ = nullptr;
    QMenu* portMenu_ = nullptr;
    QList<QAction*> detectedItems_;
    QString comChoice_ = QStringLiteral("COM1"); // the last of COM1..COM8 chosen: line 1
    QString detectedChoice_; // the detected port in use, by its stable name, or empty
    bool waiting_ = false;   // the program waits for the terminal
    QString connectingText_; // the status bar's text while it waits
    RowGrid grid_;
    std::unique_ptr<DependentEnabling> enabling_;
    std::unique_ptr<RowViews> views_;
    QTreeWidgetItem* shownNode_ = nullptr; // the tree's node of the page shown
    bool commandRunning_ = false;
    // Stays in the status bar: the remote connection's state, which temporary messages would
    // overwrite.
    QLabel* remoteState_ = nullptr;
    HeldStatus* heldStatus_ = nullptr;
    int lastConnectResult_ = 0; // the connect dialog's result at its last showing
    QElapsedTimer sinceEvents_; // since the window last processed its events during a run
    FileDialog openDialog_;
    FileDialog saveDialog_;
    QString terminalVersion_; // as the tool bar shows it after a read; empty otherwise
    FileDialog compareDialog_;
    std::unique_ptr<FieldBindings> bindings_;
    std::unique_ptr<ChangeTracker> changes_;
    std::unique_ptr<siteregister::RunRecorder> recorder_;
    // The run's entry in the register; where it cannot be kept, the status bar says so once.
    void record(siteregister::EntryKind kind, const terminal::RunResult& result,
                const QByteArray& cells, const std::optional<QString>& version = std::nullopt,
                const QString& portFailure = {});
};

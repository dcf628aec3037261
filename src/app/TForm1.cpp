#include "app/TForm1.h"

#include <QActionGroup>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QScreen>
#include <QSet>
#include <QShowEvent>
#include <QTabBar>

#include "app/ChangeTracker.h"
#include "app/Help.h"
#include "app/Hints.h"
#include "app/Icons.h"
#include "app/TAboutBox.h"
#include "app/TConnectForm.h"
#include "app/TPasswordDlg.h"
#include "base/Guard.h"
#include "base/Messages.h"
#include "base/Prompts.h"
#include "editor/LeaveCheck.h"
#include "editor/Navigation.h"
#include "editor/RowGridBuilder.h"
#include "editor/RowViews.h"
#include "image/ConfigImage.h"
#include "link/DetectedPorts.h"
#include "link/PortChoice.h"
#include "sections/SectionTables.h"
#include "terminal/SettingsFile.h"
#include "ui_TForm1.h"

namespace
{

// The substitute for the designed face is wider than it; at 12 px captions keep the designed
// widths.
constexpr int WindowFontPixels = 12;
constexpr int TitleFontPixels = 20;
constexpr int RunningWidth = 800; // the form beyond it held only a raw view of the cells
const QString WindowFont = QStringLiteral("MS Sans Serif");
const QString TitleFont = QStringLiteral("Arial");
const char* const PageTitleProperty = "pageTitle";

QFont pixelFont(const QString& family, int pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

PathControls pathControlsOf(const Ui::TForm1& ui)
{
    return {ui.opc1_0,
            ui.opc1_1,
            ui.opc1_2,
            ui.ModemType_RG,
            ui.ParametryStBazowejGB,
            ui.ParametryOgolneSMSGB,
            ui.TabSheet4,
            ui.ParametryOgolneGB,
            ui.RozkazyUprTelGB,
            ui.ParametryTelKomGB};
}

TForm1::TForm1(const QString& settingsPath, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()), settingsPath_(settingsPath)
{
    // Before the controls exist, so that they take it on creation instead of in a second pass.
    setFont(pixelFont(WindowFont, WindowFontPixels));
    ui->setupUi(this);
    enabling_ = std::make_unique<DependentEnabling>(grid_, pathControlsOf(*ui));
    for (QLabel* title : ui->PageControl1->findChildren<QLabel*>())
        if (title->property(PageTitleProperty).toBool())
            title->setFont(pixelFont(TitleFont, TitleFontPixels, true));
    // Pages are chosen with the tree only.
    ui->PageControl1->tabBar()->hide();
    remoteState_ = new QLabel(this);
    remoteState_->setObjectName(QStringLiteral("RemoteStateL"));
    ui->StatusBar1->addPermanentWidget(remoteState_);
    buildCommandBar();
    // The fields' own handlers, as their section tables give them. A change handler runs once as
    // it is attached: the access code is never shown in clear, not even the form's initial one.
    attachSectionHandlers(*this);

    help::setContext(*this, help::MainWindow);
    perRowView = false;
    session.askAccessCode = true;
    setWindowTitle(texts::InitialCaption);
    RemoteConnectTexts = {};
    applySettings(loadSettings(settingsPath_));
    // Looking for adapters takes longer than building the window: it follows the first showing.
    firstStart_ = !QFileInfo::exists(settingsPath_);
    buildEditorPages();
    // Every field the section tables name is on this form as the class they need: a misspelt
    // or retyped control stops the program here, in every build.
    checkSectionTables(*this);
    session.terminalLoginOpen = false;
    session.dialogs = this;
    session.statusListener = [this](const QString& text) { ui->StatusBar1->showMessage(text); };
    session.link.setWaitingListener([this](bool waiting) { showConnecting(waiting); });
    session.ComPort1.setWaitHook([this] { keepWindowAlive(); });
    connectCommands();
    opc1_2Click();

    connectGuarded(ui->TreeView1, &QTreeWidget::currentItemChanged, this,
                   [this](QTreeWidgetItem* node) { TreeView1Change(node); });
    ui->TreeView1->setCurrentItem(ui->TreeView1->topLevelItem(0));
    ui->TreeView1->setFocus();
    // The new configuration is the first baseline.
    changes_ = std::make_unique<ChangeTracker>(*this, *ui->StatusBar1, *ui->TreeView1);

    resize(RunningWidth, height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TForm1::~TForm1()
{
    views_.reset(); // the window's own hiding below must not move panels any more
    session.endTerminalLogin();
    if (session.ComPort1.connected()) session.ComPort1.close();
    if (!writeSettingsAtExit) return;
    Settings settings;
    settings.portName = comChoice_;
    if (!detectedChoice_.isEmpty() && session.ComPort1.port() == detectedChoice_)
        settings.detectedPort = detectedChoice_;
    settings.modemIndex = ui->ModemType_RG->itemIndex() == 0 ? 0 : 1;
    settings.perRowView = perRowView;
    settings.remoteTexts = RemoteConnectTexts;
    settings.installerCode = defaultInstallerCode_;
    saveSettings(settingsPath_, settings); // not writable: the settings are lost silently
}

void TForm1::buildCommandBar()
{
    struct DropDown {
        QToolButton* button;
        QList<QAction*> items; // nullptr: a separator
    };
    buildPortMenu();
    buildChangeCommands();
    QList<QAction*> portItems(portItems_.begin(), portItems_.end());
    const QList<DropDown> menus{
        {ui->ToolButton1,
         {Nowy1, ui->Otwrz1, ui->Zapisz1, Porwnajzplikiem1, Pokazmiany1, ui->Drukujraport1, nullptr,
          ui->Zakocz1}},
        {ui->ToolButton2, {ui->Odczyt1, ui->Programowanie1}},
        {ui->ToolButton3, portItems},
        {ui->ToolButton4, {ui->Oprogramie1, ui->Pomoc2}},
    };
    for (const DropDown& dropDown : menus) {
        auto* menu = new QMenu(dropDown.button);
        for (QAction* item : dropDown.items) {
            if (item)
                menu->addAction(item);
            else
                menu->addSeparator()->setObjectName(QStringLiteral("N1"));
        }
        dropDown.button->setMenu(menu);
    }
    portMenu_ = ui->ToolButton3->menu();
    portMenu_->addSeparator();
    QAction* title = portMenu_->addAction(texts::DetectedPortsTitle);
    title->setObjectName(QStringLiteral("DetectedPortsL"));
    title->setEnabled(false);
    connectGuarded(portMenu_, &QMenu::aboutToShow, this, [this] { refreshPortMenu(); });
    ui->ToolBar1->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));

    struct PictureButton {
        QToolButton* button;
        Picture picture;
        const QString& hint;
    };
    const std::array<PictureButton, 4> pictureButtons{{
        {ui->ToolButton5, Picture::Open, texts::OpenHint},
        {ui->ToolButton6, Picture::Save, texts::SaveHint},
        {ui->ToolButton7, Picture::Read, texts::ReadHint},
        {ui->ToolButton8, Picture::Program, texts::ProgramHint},
    }};
    for (const PictureButton& b : pictureButtons) {
        b.button->setIcon(pictureOf(b.picture));
        setHint(*b.button, b.hint);
    }

    showRemoteFace();
    connectGuarded(ui->ToolButton11, &QToolButton::clicked, this, [this] { ToolButton11Click(); });

    connectGuarded(ui->Zakocz1, &QAction::triggered, this, [this] { Zakocz1Click(); });
    // The window holds it too, so that its shortcut works while the menu is closed.
    addAction(ui->Drukujraport1);
    connectGuarded(ui->Drukujraport1, &QAction::triggered, this,
                   [this] { runExclusive(&TForm1::Drukujraport1Click); });
    connectGuarded(ui->Oprogramie1, &QAction::triggered, this, [this] { Oprogramie1Click(); });
    connectGuarded(ui->Pomoc2, &QAction::triggered, this, [this] { Pomoc2Click(); });
    help::handleF1(*this);
}

void TForm1::buildPortMenu()
{
    portGroup_ = new QActionGroup(this); // exactly one port carries the check mark
    for (int port = ports::First; port <= ports::Last; ++port) {
        auto* item = new QAction(ports::menuItemText(port), this);
        item->setObjectName(ports::menuItemName(port));
        item->setCheckable(true);
        portGroup_->addAction(item);
        connectGuarded(item, &QAction::triggered, this, [this, port] { COMn1Click(port); });
        portItems_[static_cast<std::size_t>(port - ports::First)] = item;
    }
    portMenuItem(ports::First)->setChecked(true);
}

QAction* TForm1::portMenuItem(int port) const
{
    if (port < ports::First || port > ports::Last) return nullptr;
    return portItems_[static_cast<std::size_t>(port - ports::First)];
}

// The row grid and the handlers of the switches and views (the lists' first choices are the
// form's own).
void TForm1::buildEditorPages()
{
    buildRowGrid(*this, grid_, *enabling_);

    connectGuarded(ui->opc1_0, &QCheckBox::toggled, this, [this] { opc1_0Click(); });
    connectGuarded(ui->opc1_1, &QCheckBox::toggled, this, [this] { opc1_1Click(); });
    connectGuarded(ui->opc1_2, &QCheckBox::toggled, this, [this] { opc1_2Click(); });
    connectGuarded(ui->ModemType_RG, &RadioGroup::itemIndexChanged, this,
                   [this] { ModemType_RGClick(); });

    views_ = std::make_unique<RowViews>(
        grid_,
        ViewControls{ui->PageControl1,   ui->TabSheet1,      ui->TabSheet2,    ui->TabSheet3,
                     ui->TabSheet6,      ui->TabSheet7,      ui->PageControl4, ui->Meldunki_PC,
                     ui->Lines18,        ui->Tracks,         ui->Alarms,       ui->TabSheet13,
                     ui->TabSheet15,     ui->LineHeader_P,   ui->MsgHeader_P,  ui->BasesHeader_P,
                     ui->ReportHeader_P, ui->RBasesHeader_P, ui->ViewBtn,      ui->lim_a,
                     ui->lim_ta,         ui->lim_s,          ui->lim_ts});
    connectGuarded(ui->ViewBtn, &QPushButton::clicked, this, [this] { ViewBtnClick(); });
    for (QTabWidget* lines : {ui->PageControl2, ui->PageControl4})
        connectGuarded(lines, &QTabWidget::currentChanged, this,
                       [this] { PageControl2Changing(); });
    for (QTabWidget* reports : {ui->PageControl3, ui->Meldunki_PC})
        connectGuarded(reports, &QTabWidget::currentChanged, this,
                       [this] { PageControl3Changing(); });
}

void TForm1::applySettings(const Settings& settings)
{
    if (const int port = ports::number(settings.portName)) COMn1Click(port);
    if (!settings.detectedPort.isEmpty()) chooseDetectedPort(settings.detectedPort);
    ui->ModemType_RG->setItemIndex(settings.modemIndex);
    perRowView = settings.perRowView;
    RemoteConnectTexts = settings.remoteTexts;
    defaultInstallerCode_ = settings.installerCode;
    ui->szi->setText(defaultInstallerCode_);
}

void TForm1::finishFirstStart()
{
    if (std::exchange(firstStart_, false)) applyFirstStart();
}

void TForm1::applyFirstStart()
{
    const QList<DetectedPort> found = detectedPorts();
    const FirstStart choice = firstStartChoice(found, com1HasDevice(found));
    if (!choice.port.isEmpty()) chooseDetectedPort(choice.port);
    // Otherwise what COM1 opens: nothing else would say it.
    ui->StatusBar1->showMessage(
        choice.status.isEmpty() ? ports::deviceMessage(session.ComPort1.port()) : choice.status);
}

void TForm1::COMn1Click(int port)
{
    QAction* item = portMenuItem(port);
    if (!item) return;
    item->setChecked(true);
    comChoice_ = ports::name(port);
    detectedChoice_.clear();
    session.ComPort1.setPort(comChoice_);
    applySerialPort();
}

void TForm1::chooseDetectedPort(const QString& stableName)
{
    // The system lists COM1..COM8 too (on Windows, by those very names): such a choice is the
    // menu's own COMn, so that line 1 of the settings file names the port in use.
    if (const int port = ports::number(stableName)) {
        COMn1Click(port);
        return;
    }
    detectedChoice_ = stableName;
    for (QAction* item : detectedItems_)
        if (item->data().toString() == stableName) item->setChecked(true);
    if (QAction* checked = portGroup_->checkedAction();
        checked && !detectedItems_.contains(checked))
        checked->setChecked(false);
    session.ComPort1.setPort(stableName);
    applySerialPort();
}

void TForm1::applySerialPort()
{
    session.choosePort(session.ComPort1.port());
    setWindowTitle(ports::caption(ports::captionName(session.ComPort1.port())));
    ui->StatusBar1->showMessage(ports::deviceMessage(session.ComPort1.port()));
}

void TForm1::refreshPortMenu()
{
    for (int port = ports::First; port <= ports::Last; ++port) {
        portMenuItem(port)->setText(ports::menuItemText(port));
        // Hovering an item says in the status bar what it opens, as choosing it would.
        portMenuItem(port)->setStatusTip(ports::deviceMessage(ports::name(port)));
    }
    for (QAction* item : detectedItems_)
        delete item;
    detectedItems_.clear();
    const QList<DetectedPort> found = detectedPorts();
    if (found.isEmpty()) {
        auto* none = new QAction(texts::NoDetectedPorts, portMenu_);
        none->setEnabled(false);
        detectedItems_ << none;
    }
    for (const DetectedPort& port : found) {
        auto* item = new QAction(portSummary(port), portMenu_);
        item->setData(port.stableName());
        item->setStatusTip(port.stableName());
        item->setCheckable(true);
        portGroup_->addAction(item);
        // A listed COMn leaves the check mark on the menu's own item of that port.
        if (port.stableName() == detectedChoice_) item->setChecked(true);
        const QString name = port.stableName();
        connectGuarded(item, &QAction::triggered, this, [this, name] { chooseDetectedPort(name); });
        detectedItems_ << item;
    }
    portMenu_->addActions(detectedItems_);
}

void TForm1::showConnecting(bool waiting)
{
    waiting_ = waiting;
    if (waiting) {
        connectingText_ =
            texts::ConnectingStatus.arg(TComPort::systemDevice(session.ComPort1.port()));
        ui->StatusBar1->showMessage(connectingText_);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        sinceEvents_.start();
        // The state shows before the first wait begins.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    QApplication::restoreOverrideCursor();
    if (ui->StatusBar1->currentMessage() == connectingText_) ui->StatusBar1->clearMessage();
}

// The process entry creates the dialogs; a bare window cannot log in or connect.
std::optional<QString> TForm1::askAccessCode()
{
    if (!PasswordDlg || prompts().exec(*PasswordDlg) != QDialog::Accepted) return std::nullopt;
    return PasswordDlg->code();
}

bool TForm1::askRemoteConnection()
{
    if (!ConnectForm) return false;
    lastConnectResult_ = prompts().exec(*ConnectForm);
    return lastConnectResult_ == TConnectForm::ResultYes;
}

void TForm1::ToolButton11Click()
{
    if (!ConnectForm) return;
    lastConnectResult_ = 0;
    session.toggleRemoteConnection();
    showRemoteFace();
}

void TForm1::showRemoteFace()
{
    const bool connected = session.remoteConnected;
    ui->ToolButton11->setText(connected ? texts::DisconnectButton : texts::ConnectButton);
    setHint(*ui->ToolButton11, connected ? texts::DisconnectHint : texts::ConnectHint);
    const QString object = RemoteConnectTexts[0].trimmed();
    if (connected)
        remoteState_->setText(texts::RemoteConnectedStatus.arg(object));
    else if (lastConnectResult_ == TConnectForm::ResultNo)
        remoteState_->setText(texts::RemoteRefusedStatus.arg(object));
    else
        remoteState_->clear();
}

void TForm1::Zakocz1Click()
{
    // The window closes as its close button closes it, after the question about changes; only
    // then is the application asked to end, which closes any other window too.
    if (close()) QCoreApplication::quit();
}

void TForm1::Oprogramie1Click()
{
    if (AboutBox) prompts().exec(*AboutBox);
}

void TForm1::Pomoc2Click()
{
    help::showHelp(help::Contents, this);
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous()) return;
    FormShow();
}

void TForm1::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    // Once the window is on the screen.
    if (firstStart_)
        QMetaObject::invokeMethod(
            this, [this] { finishFirstStart(); }, Qt::QueuedConnection);
}

void TForm1::FormShow()
{
    ui->TermTypeL->setText(texts::ModelLabel);
    const std::array<std::pair<QWidget*, int>, 6> pageContexts{{
        {ui->TabSheet1, help::ObjectData},
        {ui->TabSheet2, help::Lines},
        {ui->TabSheet3, help::Reports},
        {ui->TabSheet4, help::Gprs},
        {ui->TabSheet5, help::Sms},
        {ui->TabSheet8, help::Service},
    }};
    for (const auto& [page, context] : pageContexts)
        help::setContext(*page, context);
}

void TForm1::TreeView1Change(QTreeWidgetItem* node)
{
    if (!mayLeaveFocusedField()) {
        // Back to the node of the page shown, once the click that moved the tree is done with it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                const QSignalBlocker quiet(ui->TreeView1);
                ui->TreeView1->setCurrentItem(shownNode_);
            },
            Qt::QueuedConnection);
        return;
    }
    shownNode_ = node;
    const int page =
        navigation::pageForNode(node ? ui->TreeView1->indexOfTopLevelItem(node) : -1, perRowView);
    if (page >= 0) ui->PageControl1->setCurrentIndex(page);
}

namespace
{
// The row of the lines' or reports' grid whose panels hold the control; 0 for none.
int rowOf(const RowGrid& grid, const QWidget& control)
{
    for (int r = RowGrid::FirstRow; r <= RowGrid::LastRow; ++r)
        for (QWidget* panel : {grid.ParamsPanel[r], grid.AlarmTextPanel[r],
                               grid.RestoreTextPanel[r], grid.PathsPanel[r]})
            if (panel && panel->isAncestorOf(&control)) return r;
    return 0;
}
} // namespace

int TForm1::sectionNodeOf(const QWidget& control) const
{
    if (const int row = rowOf(grid_, control))
        return RowGrid::isLine(row) ? 1 : 2; // the lines' and reports' nodes
    int node = -1;
    for (int n = 0; n < navigation::SectionCount; ++n)
        if (ui->PageControl1->widget(navigation::pageForNode(n, perRowView))
                ->isAncestorOf(&control))
            node = n;
    return node;
}

void TForm1::showField(QWidget& control)
{
    const int row = rowOf(grid_, control);
    const int node = sectionNodeOf(control);
    if (node >= 0) ui->TreeView1->setCurrentItem(ui->TreeView1->topLevelItem(node));
    // In the per-row view a row's panels move onto its own sub-page when that is shown.
    if (row != 0 && perRowView) {
        if (RowGrid::isLine(row))
            ui->PageControl4->setCurrentIndex(row - RowGrid::FirstRow);
        else
            ui->Meldunki_PC->setCurrentIndex(row - RowGrid::FirstReport);
    }
    // Every sub-page the control sits on now comes to the front; the main page is the tree's.
    for (QWidget* w = &control; w && w != this; w = w->parentWidget()) {
        QWidget* stack = w->parentWidget();
        auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr);
        if (tabs && tabs != ui->PageControl1 && tabs->indexOf(w) >= 0)
            tabs->setCurrentIndex(tabs->indexOf(w));
    }
    control.setFocus();
}

void TForm1::opc1_0Click()
{
    enabling_->opc1_0Click();
}

void TForm1::opc1_1Click()
{
    enabling_->opc1_1Click();
}

void TForm1::opc1_2Click()
{
    enabling_->opc1_2Click();
}

void TForm1::ModemType_RGClick()
{
    enabling_->ModemType_RGClick();
}

void TForm1::ViewBtnClick()
{
    if (!mayLeaveFocusedField()) return;
    views_->ViewBtnClick(perRowView);
}

void TForm1::PageControl2Changing()
{
    enabling_->RefreshLineRows();
}

void TForm1::PageControl3Changing()
{
    enabling_->RefreshReportRows();
}

QProgressBar& TForm1::progressBar()
{
    return *ui->ProgressBar1;
}

QWidget* TForm1::control(const QString& name)
{
    // The section tables ask for hundreds of names; one walk of the form answers them all. A name
    // not seen yet (a control made since, or gone) walks it again.
    for (bool fresh : {false, true}) {
        if (fresh || controlsByName_.isEmpty()) {
            controlsByName_.clear();
            QSet<QString> twice;
            for (QWidget* widget : findChildren<QWidget*>()) {
                const QString own = widget->objectName();
                if (own.isEmpty()) continue;
                if (controlsByName_.contains(own)) twice.insert(own);
                controlsByName_.insert(own, widget);
            }
            for (const QString& own : twice) // the one a search by name finds first
                controlsByName_.insert(own, findChild<QWidget*>(own));
        }
        if (QWidget* found = controlsByName_.value(name)) return found;
    }
    return nullptr;
}

void TForm1::runPathHandlers()
{
    opc1_0Click();
    opc1_1Click();
    opc1_2Click();
}

void TForm1::setVersionLabel(const QString& text, bool fromTerminal)
{
    // The version a terminal gave, for the report; a file's name or a failed answer is none.
    terminalVersion_ = fromTerminal ? text : QString();
    ui->TermTypeL->setText(text);
}

// The main window built: its pages, tool bar, menus and their handlers connected, the settings
// written at its end; and what the drivers ask of it. Its commands live in the *Commands.cpp files
// beside it, grouped by what they work on.
#include "app/TForm1.h"

#include <QActionGroup>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QShowEvent>
#include <QTabBar>

#include "app/ChangeTracker.h"
#include "app/HeldStatus.h"
#include "app/Help.h"
#include "app/Hints.h"
#include "app/Icons.h"
#include "app/ScreenReaderNames.h"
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
#include "register/RunRecorder.h"
#include "sections/FieldBindings.h"
#include "sections/FieldHandlers.h"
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
    hearListsByTheirNames();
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
    heldStatus_ = new HeldStatus(*this);
    buildCommandBar();
    // The fields' own handlers, as the model's typing rules give them. A change handler runs once
    // as it is attached: the access code is never shown in clear, not even the form's initial one.
    attachFieldHandlers(*this);

    help::setContext(*this, help::MainWindow);
    perRowView = false;
    session.askAccessCode = true;
    setWindowTitle(texts::InitialCaption);
    RemoteConnectTexts = {};
    applySettings(loadSettings(settingsPath_));
    // Looking for adapters takes longer than building the window: it follows the first showing.
    firstStart_ = !QFileInfo::exists(settingsPath_);
    buildEditorPages();
    // Every field of the model is bound to its control, of the class its kind needs: a misspelt
    // or retyped control stops the program here, in every build.
    bindings_ = std::make_unique<FieldBindings>(*this);
    nameForScreenReaders(*this, *bindings_, *ui->TreeView1);
    session.terminalLoginOpen = false;
    session.dialogs = this;
    session.statusListener = [this](const QString& text) { ui->StatusBar1->showMessage(text); };
    session.link.setWaitingListener([this](bool waiting) { showConnecting(waiting); });
    session.ComPort1.setWaitHook([this] { keepWindowAlive(); });
    connectCommands();
    opc1_2Click();

    connectGuarded(ui->TreeView1, &QTreeWidget::currentItemChanged, this,
                   [this](QTreeWidgetItem* node) { TreeView1Change(node); });
    // The style marks no focus on a tree whose current item is selected: its frame does, in the
    // same width either way, so nothing moves.
    ui->TreeView1->setStyleSheet(QStringLiteral(
        "QTreeWidget { border: 1px solid palette(mid); padding: 1px; }"
        "QTreeWidget:focus { border: 2px solid palette(highlight); padding: 0px; }"));
    ui->TreeView1->setCurrentItem(ui->TreeView1->topLevelItem(0));
    ui->TreeView1->setFocus();
    // The new configuration is the first baseline.
    changes_ = std::make_unique<ChangeTracker>(*this, *ui->StatusBar1, *ui->TreeView1);

    scrollBelowTheFormsSize();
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

void TForm1::scrollBelowTheFormsSize()
{
    // The form's controls keep their given places; a window smaller than the pages, the tree and
    // the progress bar scrolls them instead of cutting them off. The tool bar's frame reaches
    // further right than any of them and is left out of the measure.
    QRect extent;
    for (const QWidget* w :
         {static_cast<QWidget*>(ui->PageControl1), static_cast<QWidget*>(ui->TreeView1),
          static_cast<QWidget*>(ui->ProgressBar1)})
        extent |= w->geometry();
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ClientScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    ui->ClientArea->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
    // The window's font set on the client area itself: its hundreds of controls then keep their
    // font as it moves into the scroll area, instead of each taking it anew twice.
    ui->ClientArea->setFont(font());
    scroll->setWidget(takeCentralWidget());
    setCentralWidget(scroll);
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
    portItems << networkPortItem_;
    const QList<DropDown> menus{
        {ui->ToolButton1,
         {Nowy1, ui->Otwrz1, ui->Zapisz1, Porwnajzplikiem1, Pokazmiany1, registerItem_,
          registerSettingsItem_, ui->Drukujraport1, nullptr, ui->Zakocz1}},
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
        b.button->setAccessibleName(b.hint); // a picture says nothing to a screen reader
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

QProgressBar& TForm1::progressBar()
{
    return *ui->ProgressBar1;
}

QWidget* TForm1::control(const QString& name)
{
    // The field bindings ask for dozens of names; one walk of the form answers them all. A name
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

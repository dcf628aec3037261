#include "app/TForm1.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTabBar>

#include "app/AppTexts.h"
#include "app/Help.h"
#include "app/Hints.h"
#include "app/Icons.h"
#include "app/PortChoice.h"
#include "app/SettingsFile.h"
#include "app/TAboutBox.h"
#include "editor/LeaveCheck.h"
#include "editor/Navigation.h"
#include "editor/Validators.h"
#include "image/ConfigImage.h"
#include "link/ConnectFrame.h"
#include "link/LinkTexts.h"
#include "link/Prompts.h"
#include "link/RemoteConnection.h"
#include "link/TConnectForm.h"
#include "link/TerminalLink.h"
#include "link/TerminalLogin.h"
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

TForm1::TForm1(const QString& settingsPath, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()), settingsPath_(settingsPath)
{
    ui->setupUi(this);
    setFont(pixelFont(WindowFont, WindowFontPixels));
    for (QLabel* title : ui->PageControl1->findChildren<QLabel*>())
        if (title->property(PageTitleProperty).toBool())
            title->setFont(pixelFont(TitleFont, TitleFontPixels, true));
    // Pages are chosen with the tree only.
    ui->PageControl1->tabBar()->hide();
    buildCommandBar();
    attachFieldHandlers();

    help::setContext(*this, help::MainWindow);
    perRowView = false;
    askAccessCode = true;
    setWindowTitle(texts::InitialCaption);
    RemoteConnectTexts = {};
    applySettings(loadSettings(settingsPath_));
    configImage().fill(0);
    terminalLoginOpen = false;
    opc1_2Click();

    connect(ui->TreeView1, &QTreeWidget::currentItemChanged, this, &TForm1::TreeView1Change);
    ui->TreeView1->setCurrentItem(ui->TreeView1->topLevelItem(0));
    ui->TreeView1->setFocus();

    resize(RunningWidth, height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TForm1::~TForm1()
{
    endTerminalLogin();
    if (ComPort1.connected()) ComPort1.close();
    SettingsToWrite settings;
    settings.portName = ComPort1.port();
    settings.modemIndex = ui->ModemType_RG->itemIndex() == 0 ? 0 : 1;
    settings.perRowView = perRowView;
    settings.remoteTexts = RemoteConnectTexts;
    settings.installerCode = defaultInstallerCode_;
    saveSettings(settingsPath_, settings); // not writable: the settings are lost silently
}

// The close frame goes out only over this window's own open port; the program is ending, so a
// port failure here is not reported.
void TForm1::endTerminalLogin()
{
    if (!terminalLoginOpen || terminalLink().linkPort() != &ComPort1 || !ComPort1.connected())
        return;
    try {
        terminalLink().exchange(frames::Frame::EndOfLogin);
    } catch (...) {
    }
}

void TForm1::buildCommandBar()
{
    struct DropDown {
        QToolButton* button;
        QList<QAction*> items; // nullptr: a separator
    };
    buildPortMenu();
    QList<QAction*> portItems(portItems_.begin(), portItems_.end());
    const QList<DropDown> menus{
        {ui->ToolButton1, {ui->Otwrz1, ui->Zapisz1, nullptr, ui->Zakocz1}},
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
    connect(ui->ToolButton11, &QToolButton::clicked, this, &TForm1::ToolButton11Click);

    connect(ui->Zakocz1, &QAction::triggered, this, &TForm1::Zakocz1Click);
    connect(ui->Oprogramie1, &QAction::triggered, this, &TForm1::Oprogramie1Click);
    connect(ui->Pomoc2, &QAction::triggered, this, &TForm1::Pomoc2Click);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this,
            [this] { help::showHelp(help::contextOf(QApplication::focusWidget())); });
}

void TForm1::buildPortMenu()
{
    auto* group = new QActionGroup(this); // exactly one port carries the check mark
    for (int port = ports::First; port <= ports::Last; ++port) {
        auto* item = new QAction(ports::name(port), this);
        item->setObjectName(ports::menuItemName(port));
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, port] { COMn1Click(port); });
        portItems_[static_cast<std::size_t>(port - ports::First)] = item;
    }
    portMenuItem(ports::First)->setChecked(true);
}

QAction* TForm1::portMenuItem(int port) const
{
    if (port < ports::First || port > ports::Last) return nullptr;
    return portItems_[static_cast<std::size_t>(port - ports::First)];
}

void TForm1::attachFieldHandlers()
{
    attachChangeHandler(*ui->szi, sziChange);
    attachChangeHandler(*ui->tw1_ME, max_255_validate);
    sziChange(*ui->szi); // the code is never shown in clear, not even the form's initial one
    connect(ui->opc1_0, &QCheckBox::toggled, this, &TForm1::opc1_0Click);
    connect(ui->opc1_1, &QCheckBox::toggled, this, &TForm1::opc1_1Click);
    connect(ui->opc1_2, &QCheckBox::toggled, this, &TForm1::opc1_2Click);
}

void TForm1::applySettings(const Settings& settings)
{
    if (settings.port != 0) COMn1Click(settings.port);
    ui->ModemType_RG->setItemIndex(settings.modemIndex);
    perRowView = settings.perRowView;
    RemoteConnectTexts = settings.remoteTexts;
    defaultInstallerCode_ = settings.installerCode;
    ui->szi->setText(defaultInstallerCode_);
}

void TForm1::COMn1Click(int port)
{
    QAction* item = portMenuItem(port);
    if (!item) return;
    item->setChecked(true);
    ComPort1.setPort(item->text());
    applySerialPort();
}

void TForm1::applySerialPort()
{
    if (ComPort1.connected()) ComPort1.close();
    terminalLoginOpen = false;
    setWindowTitle(ports::caption(ComPort1.port()));
    ui->StatusBar1->showMessage(ports::deviceMessage(ComPort1.port()));
}

int TForm1::openTerminalLogin(bool askCode)
{
    if (!PasswordDlg) return -1; // the process entry creates it; a bare window cannot log in
    return ::openTerminalLogin({ComPort1, terminalLoginOpen, *PasswordDlg}, askCode);
}

void TForm1::ToolButton11Click()
{
    if (!ConnectForm) return;
    toggleRemoteConnection({ComPort1, terminalLoginOpen, askAccessCode, *ConnectForm});
    showRemoteFace();
}

void TForm1::showRemoteFace()
{
    const bool connected = remoteConnected();
    ui->ToolButton11->setText(connected ? texts::DisconnectButton : texts::ConnectButton);
    setHint(*ui->ToolButton11, connected ? texts::DisconnectHint : texts::ConnectHint);
}

void TForm1::Zakocz1Click()
{
    QCoreApplication::quit();
}

void TForm1::Oprogramie1Click()
{
    if (AboutBox) prompts().exec(*AboutBox);
}

void TForm1::Pomoc2Click()
{
    help::showHelp(help::Contents);
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TForm1::FormShow()
{
    ui->TermTypeL->setText(texts::ModelLabel);
    const std::array<std::pair<QWidget*, int>, 5> pageContexts{{
        {ui->TabSheet1, help::ObjectData},
        {ui->TabSheet2, help::Lines},
        {ui->TabSheet3, help::Reports},
        {ui->TabSheet4, help::Gprs},
        {ui->TabSheet5, help::Sms},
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

// The path boxes' click handlers; the enabling that follows a path choice goes here.
void TForm1::opc1_0Click() {}
void TForm1::opc1_1Click() {}
void TForm1::opc1_2Click() {}

QProgressBar& TForm1::progressBar()
{
    return *ui->ProgressBar1;
}

ObjectDataFields TForm1::objectDataFields()
{
    return {*ui->nob, *ui->szi, *ui->opc1_0, *ui->opc1_1, *ui->opc1_2, *ui->CFG1_RG, *ui->tw1_ME};
}

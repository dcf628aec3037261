// The main window's port and connection: the port menu and the settings it starts from, the first
// start's adapter, the access-code and connect dialogs, the remote button and its face.
#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>

#include "app/HeldStatus.h"
#include "app/Hints.h"
#include "app/Icons.h"
#include "app/NetworkPortDialog.h"
#include "app/TConnectForm.h"
#include "app/TForm1.h"
#include "app/TPasswordDlg.h"
#include "base/Guard.h"
#include "base/Messages.h"
#include "base/Prompts.h"
#include "link/DetectedPorts.h"
#include "link/NetworkAddress.h"
#include "link/PortChoice.h"
#include "terminal/SettingsFile.h"
#include "ui_TForm1.h"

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
    networkPortItem_ = new QAction(texts::NetworkPortItem, this);
    networkPortItem_->setObjectName(QStringLiteral("NetworkPortItem"));
    networkPortItem_->setCheckable(true);
    portGroup_->addAction(networkPortItem_);
    connectGuarded(networkPortItem_, &QAction::triggered, this, [this] { NetworkPortClick(); });
}

void TForm1::NetworkPortClick()
{
    const QString now = session.ComPort1.port();
    const std::optional<QString> address =
        askNetworkPort(this, isNetworkPortName(now) ? now : detectedChoice_);
    if (address) {
        chooseDetectedPort(*address);
        return;
    }
    // Left: the check mark goes back to the port in use.
    networkPortItem_->setChecked(isNetworkPortName(now));
    if (const int port = ports::number(now); port && !isNetworkPortName(now))
        portMenuItem(port)->setChecked(true);
    for (QAction* item : detectedItems_)
        if (item->data().toString() == now) item->setChecked(true);
}

QAction* TForm1::portMenuItem(int port) const
{
    if (port < ports::First || port > ports::Last) return nullptr;
    return portItems_[static_cast<std::size_t>(port - ports::First)];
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
    networkPortItem_->setChecked(isNetworkPortName(stableName));
    networkPortItem_->setStatusTip(isNetworkPortName(stableName) ? stableName : QString());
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

void TForm1::holdStatus(const QString& cause)
{
    heldStatus_->hold(cause);
}

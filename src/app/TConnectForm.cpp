#include "app/TConnectForm.h"

#include "base/Guard.h"
#include "editor/LeaveCheck.h"
#include "editor/MaskEdit.h"
#include "editor/Validators.h"
#include "link/ConnectFrame.h"
#include "link/TerminalLink.h"
#include "ui_TConnectForm.h"

TConnectForm::TConnectForm(std::array<QString, 3>& remoteConnectTexts, TerminalLink& link,
                           QWidget* parent)
    : QDialog(parent), ui(new Ui::TConnectForm), remoteConnectTexts_(remoteConnectTexts),
      link_(link)
{
    ui->setupUi(this);
    setFixedSize(size());
    ui->nob->setText(remoteConnectTexts_[0]);
    ui->tel->setText(remoteConnectTexts_[1]);
    ui->ip->setText(remoteConnectTexts_[2]);
    ui->ip->setLeaveRule(ipGroupsInRange);
    connectGuarded(ui->ConnectBtn, &QPushButton::clicked, this, [this] { ConnectBtnClick(); });
}

TConnectForm::~TConnectForm() = default;

void TConnectForm::setVisible(bool visible)
{
    const bool showing = visible && !isVisible();
    if (showing) ui->nob->setFocus();
    QDialog::setVisible(visible);
    // After the dialog's own focus-in, which puts the caret of a masked field at its start.
    if (showing) ui->nob->selectAll();
}

MaskEdit* TConnectForm::nob() const
{
    return ui->nob;
}
MaskEdit* TConnectForm::tel() const
{
    return ui->tel;
}
MaskEdit* TConnectForm::ip() const
{
    return ui->ip;
}

void TConnectForm::ConnectBtnClick()
{
    if (!mayLeaveFocusedField()) return; // an unfinished field goes into no frame
    // Nor does one the user never touched: a remembered text (from a file an older program
    // wrote, say) meets the same rules before it is sent.
    for (MaskEdit* field : {ui->nob, ui->tel, ui->ip})
        if (!field->mayBeTaken()) return;
    const QString object = ui->nob->fixedText();
    const QString phone = ui->tel->fixedText();
    const QString address = ui->ip->fixedText();
    int sent = -1;
    {
        const TerminalWait waiting(link_);
        sent = sendConnectFrame(link_, buildConnectFrame(object, phone, address));
    }
    remoteConnectTexts_ = {object.left(MaxRememberedLength), phone.left(MaxRememberedLength),
                           address.left(MaxRememberedLength)};
    done(sent == 0 ? ResultYes : ResultNo);
}

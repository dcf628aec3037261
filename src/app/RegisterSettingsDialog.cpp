#include "app/RegisterSettingsDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/TForm1.h"
#include "base/Messages.h"
#include "base/Prompts.h"
#include "register/RegisterSettings.h"
#include "register/SharedLocation.h"
#include "register/SiteRegister.h"

RegisterSettingsDialog::RegisterSettingsDialog(QWidget* parent)
    : QDialog(parent), installer_(new QLineEdit(this)), location_(new QLineEdit(this))
{
    setObjectName(QStringLiteral("RegisterSettingsDialog"));
    setWindowTitle(texts::RegisterSettingsTitle);
    installer_->setObjectName(QStringLiteral("InstallerE"));
    location_->setObjectName(QStringLiteral("RegisterLocationE"));
    location_->setPlaceholderText(siteregister::defaultRegisterLocation());
    auto* form = new QFormLayout(this);
    form->addRow(texts::RegisterInstallerLabel, installer_);
    form->addRow(texts::RegisterLocationLabel, location_);
    auto* password = new QLabel(texts::RegisterPasswordNote, this);
    password->setObjectName(QStringLiteral("RegisterPasswordNote"));
    password->setWordWrap(true);
    form->addRow(password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(texts::OkButton);
    buttons->button(QDialogButtonBox::Cancel)->setText(texts::CancelButton);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    resize(560, sizeHint().height());
}

void askRegisterSettings(TForm1& form)
{
    RegisterSettingsDialog dialog(&form);
    const siteregister::RegisterSettings now = siteregister::loadRegisterSettings();
    dialog.installer().setText(now.installer);
    const QString shown = siteregister::shownLocation(now.location);
    dialog.location().setText(shown);
    if (prompts().exec(dialog) != QDialog::Accepted) return;
    // A password never goes into register.conf; one an older program put there stays while the
    // location is left as it was, so that the register it reaches still opens.
    const QString given = dialog.location().text().trimmed();
    const QString location =
        given == shown.trimmed() ? now.location : siteregister::shownLocation(given);
    if (!siteregister::saveRegisterSettings({location, dialog.installer().text()})) {
        prompts().message(messages::FileWriteError);
        return;
    }
    form.setRegister(siteregister::namedRegisterLocation(), siteregister::installerName());
}

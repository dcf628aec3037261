#include "app/NetworkPortDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "base/Prompts.h"
#include "link/NetworkAddress.h"

NetworkPortDialog::NetworkPortDialog(QWidget* parent)
    : QDialog(parent), address_(new QLineEdit(this)), problem_(new QLabel(this))
{
    setObjectName(QStringLiteral("NetworkPortDialog"));
    setWindowTitle(texts::NetworkPortTitle);
    address_->setObjectName(QStringLiteral("NetworkAddressE"));
    auto* caption = new QLabel(texts::NetworkPortLabel, this);
    caption->setBuddy(address_);
    address_->setAccessibleName(texts::NetworkPortTitle);
    problem_->setObjectName(QStringLiteral("NetworkAddressProblemL"));
    problem_->setWordWrap(true);
    // Room for the problem's two lines from the start: the dialog neither jumps nor cuts it.
    problem_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    problem_->setMinimumHeight(2 * problem_->fontMetrics().lineSpacing());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setText(texts::OkButton);
    buttons->button(QDialogButtonBox::Cancel)->setText(texts::CancelButton);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(address_, &QLineEdit::textChanged, this, [this] { check(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(address_);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    resize(520, sizeHint().height());
    check();
}

// OK only for an address that opens; what is wrong with it said beneath, once there is text.
void NetworkPortDialog::check()
{
    const QString text = address_->text().trimmed();
    const bool good = parseNetworkAddress(text).has_value();
    ok_->setEnabled(good);
    QString problem = good || text.isEmpty() ? QString() : texts::NetworkAddressInvalid.arg(text);
    // The message continues "Nie można otworzyć portu…" elsewhere; here it stands alone.
    if (!problem.isEmpty()) problem[0] = problem[0].toUpper();
    problem_->setText(problem);
    // A long address's problem takes more lines: the dialog grows to show it whole.
    if (const int needed = layout() ? layout()->totalHeightForWidth(width()) : 0; needed > height())
        resize(width(), needed);
}

std::optional<QString> askNetworkPort(QWidget* parent, const QString& current)
{
    NetworkPortDialog dialog(parent);
    dialog.address().setText(current.isEmpty() ? QStringLiteral("rfc2217://") : current);
    if (prompts().exec(dialog) != QDialog::Accepted) return std::nullopt;
    const QString address = dialog.address().text().trimmed();
    if (!parseNetworkAddress(address)) return std::nullopt;
    return address;
}

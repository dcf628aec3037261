// "Port sieciowy…": the address of a network serial server, taken only when it is one.
#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

class NetworkPortDialog : public QDialog
{
public:
    explicit NetworkPortDialog(QWidget* parent);
    QLineEdit& address() { return *address_; }

private:
    void check();

    QLineEdit* address_;
    QLabel* problem_;
    QPushButton* ok_;
};

// The address the installer gave, or nothing when the dialog was left; `current` is offered.
std::optional<QString> askNetworkPort(QWidget* parent, const QString& current);

// "Rejestr i instalator": the register the program records in and the installer's name, set
// once (RegisterSettings.h); from then on the window's and qb7's entries go there under that name.
#pragma once

#include <QDialog>

class QLineEdit;

class RegisterSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RegisterSettingsDialog(QWidget* parent = nullptr);
    QLineEdit& installer() { return *installer_; }
    QLineEdit& location() { return *location_; }

private:
    QLineEdit* installer_;
    QLineEdit* location_;
};

class TForm1;
// Asks, saves what was given and points the window's recording there.
void askRegisterSettings(TForm1& form);

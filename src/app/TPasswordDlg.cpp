/*
 * Fixes the dialog at its designed size; code() reads the line edit at each call, so there is no
 * second copy.
 */
#include "app/TPasswordDlg.h"

#include "ui_TPasswordDlg.h"

TPasswordDlg::TPasswordDlg(QWidget* parent) : QDialog(parent), ui(new Ui::TPasswordDlg)
{
    ui->setupUi(this);
    setFixedSize(size());
    ui->Password->setFocus();
}

TPasswordDlg::~TPasswordDlg() = default;

QLineEdit* TPasswordDlg::Password() const
{
    return ui->Password;
}

QString TPasswordDlg::code() const
{
    return ui->Password->text();
}

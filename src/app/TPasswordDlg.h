// The access-code dialog; it keeps the code typed last for the next login, and nowhere else.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui
{
class TPasswordDlg;
}
class QLineEdit;

class TPasswordDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TPasswordDlg(QWidget* parent = nullptr);
    ~TPasswordDlg() override;

    QLineEdit* Password() const;
    QString code() const;

private:
    std::unique_ptr<Ui::TPasswordDlg> ui;
};

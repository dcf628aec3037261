// The "Połącz z" dialog: names the remote object and sends the connect frame.
#pragma once

#include <QDialog>
#include <array>
#include <memory>

namespace Ui
{
class TConnectForm;
}
class MaskEdit;
class TerminalLink;

class TConnectForm : public QDialog
{
    Q_OBJECT

public:
    // The fields start from the texts last used; every attempt stores them back there.
    // The connect frame goes out over link.
    TConnectForm(std::array<QString, 3>& remoteConnectTexts, TerminalLink& link,
                 QWidget* parent = nullptr);
    ~TConnectForm() override;

    MaskEdit* nob() const;
    MaskEdit* tel() const;
    MaskEdit* ip() const;

    static constexpr int MaxRememberedLength = 15;
    static constexpr int ResultYes = 6;
    static constexpr int ResultNo = 7;

    // The dialog lives as long as the program: each showing starts in the object number, its
    // text selected, so that digits typed replace it instead of reaching the button.
    void setVisible(bool visible) override;

public slots:
    // Sends the frame; ends the dialog with Yes (6) when answered "*", No (7) otherwise. A field
    // that leaving it would refuse (digits missing, an IP group above 255), typed or remembered,
    // is refused as leaving refuses it, the focus in it: the dialog stays and nothing is sent.
    void ConnectBtnClick();

private:
    std::unique_ptr<Ui::TConnectForm> ui;
    std::array<QString, 3>& remoteConnectTexts_;
    TerminalLink& link_;
};

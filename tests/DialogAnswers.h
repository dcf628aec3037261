// Test helpers: scripted answers for the access-code and connect dialogs, and a remote terminal.
#pragma once

#include <QLineEdit>

#include "ScriptedPrompts.h"
#include "app/TConnectForm.h"
#include "app/TPasswordDlg.h"
#include "editor/MaskEdit.h"
#include "sim/SampleConfig.h"
#include "sim/SimTerminal.h"

// Types the code and presses OK.
inline ScriptedPrompts::DialogAnswer typeCode(const QString& code)
{
    return [code](QDialog& dialog) {
        static_cast<TPasswordDlg&>(dialog).Password()->setText(code);
        return int(QDialog::Accepted);
    };
}

// Fills the connect dialog and presses "Połącz".
inline ScriptedPrompts::DialogAnswer connectTo(const QString& object, const QString& phone,
                                               const QString& ip)
{
    return [=](QDialog& dialog) {
        auto& form = static_cast<TConnectForm&>(dialog);
        form.nob()->setText(object);
        form.tel()->setText(phone);
        form.ip()->setText(ip);
        form.ConnectBtnClick();
        return form.result();
    };
}

// The sample configuration as a remote terminal at object 5678, phone 600700800.
inline sim::RemoteTerminal sampleRemote(std::array<std::uint8_t, 4> ip)
{
    sim::RemoteTerminal remote;
    remote.unit.cells = sim::sampleCells(sim::SampleRemoteObjectNumber);
    remote.objectNumber = sim::SampleRemoteObjectNumber;
    remote.phone = "600700800";
    remote.ip = ip;
    return remote;
}

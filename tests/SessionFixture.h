// Test fixture: the simulated terminal on a pseudo-terminal and a terminal session facing it,
// whose cells readCell and writeCell reach, with the program's dialogs answered through the
// scripted prompts.
#pragma once

#include <QtTest>

#include <optional>

#include "app/TConnectForm.h"
#include "app/TPasswordDlg.h"
#include "base/Prompts.h"
#include "image/CellAccess.h"
#include "image/ConfigImage.h"
#include "link/Frames.h"
#include "link/TerminalSession.h"
#include "sim/SampleConfig.h"
#include "sim/TerminalSimulator.h"

struct SessionFixture : SessionDialogs {
    // Only where a failure is the point: long enough for a loaded machine, short enough to keep
    // the failing cases quick. Exchanges that should succeed keep the port's default time-outs.
    static constexpr int ShortTimeoutMs = 150;

    explicit SessionFixture(sim::Cells cells = sim::sampleCells()) : sim(sim::Unit{cells})
    {
        session.ComPort1.setPort(sim.slavePath());
        session.dialogs = this;
        setImageMode(false);
    }

    sim::TerminalSimulator sim;
    TerminalSession session;
    std::array<QString, 3> remoteTexts;
    TPasswordDlg passwordDlg;
    TConnectForm connectForm{remoteTexts, session.link};
    ScopedCellTerminal cellTerminal{session.link};

    std::optional<QString> askAccessCode() override
    {
        if (prompts().exec(passwordDlg) != QDialog::Accepted) return std::nullopt;
        return passwordDlg.code();
    }
    bool askRemoteConnection() override
    {
        return prompts().exec(connectForm) == TConnectForm::ResultYes;
    }

    void shortTimeouts() { session.ComPort1.setReadTimeout(ShortTimeoutMs); }

    // Opens the port and logs in with the sample's code, as a successful login leaves it; the
    // simulator's record of received bytes starts empty afterwards.
    void logIn()
    {
        session.openLink();
        QCOMPARE(session.sendAccessCode(QString::fromLatin1(sim::SampleAccessCode)), 0);
        session.terminalLoginOpen = true;
        sim.clearReceived(); // the reply came, so the code's bytes have all been taken
    }
};

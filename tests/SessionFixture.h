// Test fixture: the simulated terminal on a pseudo-terminal and a terminal session facing it,
// with a port on its cells, the program's dialogs answered through the scripted prompts and the
// link's pauses counted, not slept.
#pragma once

#include <QtTest>

#include <optional>

#include "TestTerminal.h"

#include "app/TConnectForm.h"
#include "app/TPasswordDlg.h"
#include "base/Prompts.h"
#include "image/CellPort.h"
#include "image/ConfigImage.h"
#include "link/Frames.h"
#include "link/TerminalSession.h"
#include "sim/SampleConfig.h"
#include "sim/TerminalSimulator.h"

struct SessionFixture : SessionDialogs {
    explicit SessionFixture(sim::Cells cells = sim::sampleCells())
        : sim(sim::Unit{cells}, steadyLine())
    {
        session.ComPort1.setPort(sim.slavePath());
        skipPauses(session.link);
        ::patientTimeouts(session.ComPort1);
        session.dialogs = this;
    }

    sim::TerminalSimulator sim;
    TerminalSession session;
    std::array<QString, 3> remoteTexts;
    TPasswordDlg passwordDlg;
    TConnectForm connectForm{remoteTexts, session.link};
    // The terminal's cells, the reads kept in the fixture's own image.
    ConfigImage image;
    TerminalPort cells{session.link, image};

    std::optional<QString> askAccessCode() override
    {
        if (prompts().exec(passwordDlg) != QDialog::Accepted) return std::nullopt;
        return passwordDlg.code();
    }
    bool askRemoteConnection() override
    {
        return prompts().exec(connectForm) == TConnectForm::ResultYes;
    }

    // Only while a reply is missing on purpose (see ShortTimeoutMs).
    void shortTimeouts() { session.ComPort1.setReadTimeout(ShortTimeoutMs); }
    void patientTimeouts() { ::patientTimeouts(session.ComPort1); }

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

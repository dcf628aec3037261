// Test fixture: the main window in a folder of its own, its dialogs answered from a script, facing
// a simulated terminal over a pseudo-terminal, with the link's pauses counted, not slept.
#pragma once

#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "CellHelpers.h"
#include "DialogAnswers.h"
#include "FileHelpers.h"
#include "ScriptedPrompts.h"
#include "TestTerminal.h"
#include "app/TForm1.h"
#include "app/TPasswordDlg.h"
#include "base/Guard.h"
#include "sim/SampleConfig.h"
#include "sim/TerminalSimulator.h"

using Messages = QList<QPair<QString, QString>>;
using Command = void (TForm1::*)();

struct WindowFixture {
    explicit WindowFixture(sim::Cells cells = sim::sampleCells()) : sim(makeTerminal(cells))
    {
        form.PasswordDlg = &password;
        attach(*sim);
        skipPauses(form.session.link);
        patientTimeouts(form.session.ComPort1);
        form.session.link.setBetweenExchanges([this] { afterExchange(); });
        form.image().fill(0);
    }
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    QTemporaryDir dir;
    ScopedScriptedPrompts scripted;
    std::unique_ptr<sim::TerminalSimulator> sim;
    TPasswordDlg password;
    TForm1 form{path("prog_qb7.cfg")};

    ScriptedPrompts& prompts() { return *scripted; }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // The window's port goes to this terminal from the next login on.
    void attach(sim::TerminalSimulator& terminal)
    {
        form.session.ComPort1.setPort(terminal.slavePath());
    }

    // A command as the window runs it: an exception ends it at the guard.
    void run(Command command)
    {
        runGuarded([&] { (form.*command)(); });
    }

    // A terminal command whose login is answered with the sample's access code.
    void runWithCode(Command command)
    {
        prompts().answers << typeCode(QString::fromLatin1(sim::SampleAccessCode));
        run(command);
    }

    // Runs on the window's thread between two exchanges, in place of the window's own hook (which
    // keeps the window painting only during a command started from its menu).
    std::function<void()> betweenExchanges;

    void setReadTimeout(int ms) { form.session.ComPort1.setReadTimeout(ms); }

    // A terminal still logged in takes the next login's access code for a broken cell frame and
    // says nothing; the login's recovery exchange then brings it back in step. Only that missing
    // reply gets the short time-out.
    void shortTimeoutIfCodeUnanswered()
    {
        if (!sim->loggedIn()) return;
        setReadTimeout(ShortTimeoutMs);
        restoreTimeout_ = true;
    }

    // Opens these cells as a file through "Otwórz".
    void open(const sim::Cells& cells)
    {
        writeFile(path("open.qb7"), bytesOf(cells));
        prompts().fileAnswers << path("open.qb7");
        run(&TForm1::Otwrz1Click);
    }

private:
    bool restoreTimeout_ = false;

    void afterExchange()
    {
        if (restoreTimeout_) {
            restoreTimeout_ = false;
            patientTimeouts(form.session.ComPort1);
        }
        if (betweenExchanges) betweenExchanges();
    }
};

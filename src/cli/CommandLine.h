// The whole of a qb7 run short of the process around it: arguments in, exit code out, with what
// the run meets of the world besides its files and its port given by the caller.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct CommandLineIo {
    // Standard output and standard error, each handed the text as it is written.
    std::function<void(const QString&)> out;
    std::function<void(const QString&)> err;
    // Progress is drawn on standard error only when a person watches it there.
    bool errIsTerminal = false;
    // The folder qb7 was started in: its settings file and its COMn links are looked for there.
    QString startFolder;
    // The value of QB7_ACCESS_CODE; empty when it is not set.
    QString accessCodeVariable;
    // The code typed at the controlling terminal; none when there is no terminal to type at.
    std::function<std::optional<QString>()> typedCode;
    // Set: each fixed pause of the link is handed here instead of being slept, for a port with no
    // wire behind it.
    std::function<void(int ms)> pauseHook;
    // The site register: QB7_REGISTER, else the one in the user's data folder; empty: reads and
    // programmings are recorded nowhere and `qb7 register` has none to show.
    QString registerLocation;
    // Who records: QB7_INSTALLER, else the system user.
    QString installer;
};

// The process's own: its standard output and error, its current folder, its environment and its
// controlling terminal.
CommandLineIo processIo();

// Runs qb7 with its arguments (the program's name first) and returns its exit code (ExitCodes.h);
// a failure has been said on io.err.
int runCommandLine(const QStringList& arguments, const CommandLineIo& io);

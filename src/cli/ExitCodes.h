// The exit codes of qb7, as its help and the README list them.
#pragma once

#include <QString>
#include <stdexcept>

enum ExitCode : int {
    Success = 0,
    Differences = 1,    // diff: the files differ; program --verify: the terminal differs
    UsageOrFile = 2,    // bad arguments, or a file that cannot be read, written or understood
    PortFailed = 3,     // the serial port would not open or failed
    LoginFailed = 4,    // no access code, or the terminal did not take it
    TerminalFailed = 5, // the terminal failed a section while reading, programming or verifying
};

// Ends a command with its one-line message and exit code.
struct CommandFailure : std::runtime_error {
    CommandFailure(ExitCode exitCode, const QString& text)
        : std::runtime_error(text.toStdString()), code(exitCode), message(text)
    {
    }
    ExitCode code;
    QString message;
};

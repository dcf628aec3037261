// The command line's answers to what the window asks of the user: messages go to standard error,
// no dialog is ever shown, the access code comes from the environment, a file or the terminal
// (never from an option), and progress is drawn on standard error when it is a terminal.
#pragma once

#include <QString>
#include <cstdio>
#include <optional>

#include "base/Prompts.h"
#include "cli/CommandLine.h"
#include "link/TerminalSession.h"

// Writes text to stream (stdout or stderr) as the reader sees it: into a file or a pipe as UTF-8
// bytes, on a Windows console as its characters (the console's code page would garble Polish
// letters). Everything qb7 prints goes through here.
void writeText(std::FILE* stream, const QString& text);

// One line of qb7's own for standard error: "qb7: " in front, the line end behind.
QString saidLine(const QString& text);
// Writes one line to the run's standard error.
void say(const CommandLineIo& io, const QString& text);

class ConsolePrompts : public Prompts
{
public:
    explicit ConsolePrompts(const CommandLineIo& io) : io_(io) {}

    bool quiet = false;
    // The last error message the shared code gave, for the command's own one-line report.
    QString lastError;

    void message(const Message& message) override;
    // No one is there to answer: always Nie.
    bool ask(const Message&) override { return false; }
    void exceptionBox(const QString& text) override;
    int exec(QDialog& dialog) override;
    QString openFileName(const FileDialog& dialog) override;
    QString saveFileName(const FileDialog& dialog) override;
    bool choosePrinter(QPrinter&) override { return false; }

private:
    const CommandLineIo& io_;
};

// Where the access code comes from, asked once and kept for the run.
class AccessCodeSource : public SessionDialogs
{
public:
    static constexpr const char* EnvironmentVariable = "QB7_ACCESS_CODE";
    explicit AccessCodeSource(const CommandLineIo& io) : io_(io) {}

    QString codeFile; // --code-file
    // Why no code could be had, once askAccessCode() has failed.
    QString failure;

    std::optional<QString> askAccessCode() override;
    bool askRemoteConnection() override { return false; }

private:
    const CommandLineIo& io_;
    std::optional<QString> code_;
};

// A progress line on standard error while a run goes on, when standard error is a terminal; it
// is wiped when the line ends.
class ProgressLine
{
public:
    ProgressLine(const CommandLineIo& io, bool enabled, const QString& label);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void show(int done, int total);

private:
    void clear();

    const CommandLineIo& io_;
    bool enabled_;
    QString label_;
    bool drawn_ = false;
};

// The subcommands of qb7: read, program, show, diff, export and import, each on the window's own
// drivers and sections.
#pragma once

#include <QString>
#include <QStringList>

struct CommandLineIo;

struct Invocation {
    QString command;
    QStringList files; // the positional arguments
    QString port;      // empty: the settings file's port, as the window starts with
    QString output;    // -o
    QString base;      // --base
    QString backup;    // --backup
    QString codeFile;  // --code-file
    QString trace;     // --trace
    // report: the object's name and address and who set it up, for the report's head
    QString objectName;
    QString objectAddress;
    QString installer;
    QStringList sets; // --set KEY=VALUE, in the order given
    bool verify = false;
    bool json = false;
    bool quiet = false;
    bool anySize = false;    // --any-size: a longer .qb7 file is read as its first 1024 bytes
    bool cells = false;      // --cells: every differing cell no field covers, not their count
    bool noRegister = false; // --no-register: the run records nothing
    QString object;          // register list --object N
};

// Runs the command; returns its exit code (see ExitCodes.h), having said why on io.err when it
// failed.
int runCommand(const Invocation& invocation, const CommandLineIo& io);

// Where the command line may write a file: a regular file or a new path, and never a file the same
// command reads, so that no output replaces a pipe, a device or the very file it came from.
#pragma once

#include <QString>
#include <QStringList>

struct Invocation;

// Why the command line must not write path, or an empty text when it may. Refused: anything that
// exists and is not a regular file (a FIFO, a device, a folder), and the file of one of `reads`,
// whatever path, symbolic link or hard link names it. A link to a regular file is that file.
QString outputRefusal(const QString& path, const QStringList& reads = {});

// The same as a failure that ends the command with the usage or file exit code.
void refuseUnsafeOutput(const QString& path, const QStringList& reads = {});

// Every file the invocation is to write (-o, --backup, --trace) checked before the command starts,
// so that nothing reaches the terminal first. A trace may go to a pipe: it is only a stream.
void refuseUnsafeOutputs(const Invocation& inv);

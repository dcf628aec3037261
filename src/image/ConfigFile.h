// The configuration file: the 1024 cells of a ConfigImage as raw bytes, cell 0 first, nothing
// else. A longer file is read as its first 1024 bytes.
#pragma once

#include <QByteArray>
#include <QString>

enum class ConfigFileRead {
    Ok,
    CannotOpen, // missing, not a regular file, no rights
    Short,      // fewer than 1024 bytes
};

// Reads at most the 1024 bytes a configuration holds, never the rest of a longer file; only a
// regular file is opened, so a folder or a pipe cannot stall or fool the read.
ConfigFileRead readConfigFile(const QString& path, QByteArray& cells);

// The size in bytes of a file that readConfigFile read: above 1024 when only the first 1024 bytes
// of a longer file were read, which the user is to be told of.
qint64 configFileSize(const QString& path);

// Writes the cells atomically: on any failure the previous file stays whole and false comes back.
bool writeConfigFile(const QString& path, const QByteArray& cells);

// One entry of the site register: a read, a programming, a verify or a file brought in, with who
// did it where, how it ended, and the 1024 cells it concerned.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

#include "register/EntryCheck.h"

namespace siteregister
{

enum class EntryKind { Read, Program, Verify, File };

// "read", "program", "verify", "file": as the store and `qb7 register --json` name them.
QString kindName(EntryKind kind);
std::optional<EntryKind> kindNamed(const QString& name);

struct Note {
    QDateTime time; // UTC
    QString installer;
    QString text;
};

struct Entry {
    qint64 id = 0; // given by the store
    // Made where the entry is recorded, and kept with it wherever it goes: a queued entry handed
    // on twice is still one entry.
    QString uuid;
    QDateTime time; // UTC
    QString installer;
    QString computer;
    QString programVersion;
    EntryKind kind = EntryKind::Read;
    QString result;        // "completed", "failed", "differs"
    QString failedSection; // "20/30" when the run failed in a section
    QString message;       // why it failed, or what differed
    QString port;          // as chosen: "COM1", "/dev/serial/by-id/…"
    QString device;        // the device it opened
    QString adapterSerial; // the adapter's serial number, where the system tells
    QString terminalVersion;
    QString object;       // the object number the cells hold
    QString remoteObject; // for a run through a remote connection, the object reached
    QByteArray cells;     // 1024 bytes
    QString sha256;       // of the cells, lower-case hex
    std::vector<Note> notes;
    // As the store read the entry back: its kind as named there (an unknown one too), how many
    // bytes of cells it holds, and what is wrong with it. A damaged entry is never opened,
    // compared or written as a configuration.
    QString storedKind;
    qint64 storedCells = 0;
    EntryDamage damage = EntryDamage::None;
};

// The SHA-256 of the cells as the register keeps it.
QString cellsDigest(const QByteArray& cells);

} // namespace siteregister

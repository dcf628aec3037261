// What `qb7 read` keeps of a terminal: every cell the read took holds the terminal's byte; the
// others hold what the window's "Zapisz" would write after the same read. Where the window would
// write something else, the fields concerned and both values, for the installer to know.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <vector>

struct ReadCopy {
    QByteArray cells;
    // One line per field (or group of fields sharing cells) that the window would save otherwise.
    QStringList notes;
};

// `held`: the cells as the read left them; `taken`: per cell, whether the read took it from the
// terminal; `windowModem`: the window's modem type, which decides what its "Zapisz" writes.
ReadCopy readCopy(const QByteArray& held, const std::vector<bool>& taken, int windowModem);

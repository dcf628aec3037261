// The expected order of cell accesses over the wire, computed from the layout of the configuration
// memory and the cells themselves, independently of the program's own cell map: per section, and
// for a complete read or program run.
#pragma once

#include <QList>

#include "sim/SimTerminal.h"

namespace wire
{

enum class Access { Read, Write };

// The byte at an address.
inline int cellAt(const sim::Cells& cells, int address)
{
    return cells.at(static_cast<std::size_t>(address));
}

inline void addRun(QList<int>& to, int first, int count)
{
    for (int c = first; c < first + count; ++c)
        to << c;
}

inline QList<int> objectDataOrder()
{
    QList<int> a;
    addRun(a, 5, 4), a << 10 << 11 << 23, addRun(a, 0, 5);
    return a;
}

// Parameters and codes of active rows; texts up to and including a zero cell when read, whole
// when written; every path flag when read, those of active rows when written; the rate limits.
inline QList<int> linesAndReportsOrder(const sim::Cells& cells, Access access)
{
    const bool write = access == Access::Write;
    const auto active = [&cells](int r) { return cellAt(cells, 32 + r) != 0; };
    QList<int> a;
    for (int r = 1; r <= 15; ++r) {
        a << 32 + r;
        if (active(r)) a << 48 + r << 64 + r << 80 + r << 96 + r;
    }
    for (int r = 1; r <= 15; ++r)
        if (active(r)) a << 112 + r << 128 + r;
    for (int text = 512; text < 1024; text += 32) {
        int n = 0;
        while (n < 32 && (write || cellAt(cells, text + n) != 0))
            ++n;
        addRun(a, text, write ? 32 : qMin(n + 1, 32));
    }
    a << 160 << 176 << 192;
    for (int r = 1; r <= 15; ++r)
        if (!write || active(r)) a << 160 + r << 176 + r << 192 + r;
    addRun(a, 24, 4);
    return a;
}

// The addresses, then the APNs: read up to and including their 0xFF end, written without their
// spaces and with the end.
inline QList<int> gprsPathOrder(const sim::Cells& cells, Access access)
{
    QList<int> a;
    addRun(a, 400, 8), addRun(a, 388, 12), addRun(a, 374, 4);
    for (int apn : {208, 232}) {
        int n = 0;
        while (n < 23 && cellAt(cells, apn + n) != 0xFF)
            ++n;
        if (access == Access::Write) {
            int kept = 0;
            for (int i = 0; i < n; ++i)
                kept += cellAt(cells, apn + i) != ' ';
            addRun(a, apn, kept + 1);
        } else {
            addRun(a, apn, qMin(n + 1, 23));
        }
    }
    a << 368 << 370;
    return a;
}

inline QList<int> smsPathOrder()
{
    QList<int> a;
    addRun(a, 28, 4);
    for (int phone : {304, 320, 336, 256, 272, 288, 352})
        addRun(a, phone, 12);
    a << 13 << 16;
    return a;
}

inline QList<int> serviceOrder()
{
    QList<int> a{431, 447, 463};
    for (int phone : {416, 432, 448})
        addRun(a, phone, 10);
    addRun(a, 464, 12);
    return a;
}

// Every cell address of one complete read (or program) of a terminal holding these cells, in the
// order of the sections.
inline QList<int> runOrder(const sim::Cells& cells, Access access)
{
    return objectDataOrder() + linesAndReportsOrder(cells, access) + gprsPathOrder(cells, access) +
           smsPathOrder() + serviceOrder();
}

} // namespace wire

// For tests: runs of cells into and out of an image, a terminal's cells as bytes, and
// the cells that the frames on a wire name.
#pragma once

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <initializer_list>

#include "image/ConfigImage.h"

inline void putCells(ConfigImage& image, int start, std::initializer_list<int> values)
{
    for (int v : values)
        image.setCell(start++, v);
}

inline QList<int> cellsAt(const ConfigImage& image, int start, int count)
{
    QList<int> out;
    for (int i = 0; i < count; ++i)
        out << image.cell(start + i);
    return out;
}

// Any array of byte cells (a simulated terminal's memory) as the bytes of a file.
template <class Cells> QByteArray bytesOf(const Cells& cells)
{
    return QByteArray(reinterpret_cast<const char*>(cells.data()), qsizetype(cells.size()));
}

// The cells named by the read ('1') or write ('2') frames on a wire, in order. An access code in
// front (five digits and CR: a cell frame's address byte is never a digit) is skipped, and so
// are the version and end-of-programming frames; any other byte stops the test program.
inline QList<int> cellFrames(const QByteArray& wire, char lead)
{
    QList<int> out;
    qsizetype i = 0;
    if (wire.size() >= 6 && wire[5] == '\r' &&
        std::all_of(wire.begin(), wire.begin() + 5, [](char c) { return c >= '0' && c <= '9'; }))
        i = 6;
    while (i < wire.size()) {
        const char frame = wire[i];
        if (frame == '1' || frame == '2') {
            if (frame == lead)
                out << (static_cast<unsigned char>(wire[i + 1]) << 8 |
                        static_cast<unsigned char>(wire[i + 2]));
            i += frame == '1' ? 4 : 5;
        } else if ((frame == '5' || frame == '6') && wire.mid(i + 1, 1) == "\r") {
            i += 2;
        } else {
            qFatal("unexpected frame byte 0x%02x at %lld", static_cast<unsigned char>(frame),
                   static_cast<long long>(i));
        }
    }
    return out;
}

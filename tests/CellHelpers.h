// Test helpers: put runs of cells into the ConfigImage and take them out again.
#pragma once

#include <QList>
#include <initializer_list>

#include "image/ConfigImage.h"

inline void putCells(int start, std::initializer_list<int> values)
{
    for (int v : values)
        configImage().setCell(start++, v);
}

inline QList<int> cellsAt(int start, int count)
{
    QList<int> out;
    for (int i = 0; i < count; ++i)
        out << configImage().cell(start + i);
    return out;
}

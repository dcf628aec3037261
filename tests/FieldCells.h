// The cells the editor's fields cover, from the layout of the configuration memory: every other
// cell must come back from a read and a save exactly as it was.
#pragma once

#include <set>

inline std::set<int> fieldCells()
{
    std::set<int> cells;
    const auto add = [&cells](int first, int last) {
        for (int c = first; c <= last; ++c)
            cells.insert(c);
    };
    add(0, 8), add(10, 11), add(13, 13), add(16, 16), add(23, 31);
    for (int table : {33, 49, 65, 81, 97, 113, 129})
        add(table, table + 14);
    add(160, 255);
    for (int slot = 256; slot < 368; slot += 16)
        add(slot, slot + 11);
    add(368, 368), add(370, 370), add(374, 377), add(388, 407);
    for (int slot = 416; slot < 464; slot += 16)
        add(slot, slot + 9), add(slot + 15, slot + 15);
    add(464, 475);
    add(512, 1023);
    return cells;
}

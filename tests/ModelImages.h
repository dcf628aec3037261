// Configurations to hold the model against the window with: the sample with changes, cells all
// one byte, random cells (some rows inactive, if asked), each with the sample's access code in
// cells 0..4 so that a login works; and the decoding of each into the window's hidden editor.
#pragma once

#include <QByteArray>
#include <QRandomGenerator>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "ScriptedPrompts.h"
#include "Workbench.h"
#include "image/CellMap.h"
#include "model/FieldTable.h"
#include "sim/SampleConfig.h"

namespace images
{

inline sim::Cells withSampleCode(sim::Cells cells)
{
    const QByteArray code(sim::SampleAccessCode);
    for (qsizetype i = 0; i < code.size(); ++i)
        cells[std::size_t(i)] = static_cast<std::uint8_t>(code[i] - '0');
    return cells;
}

inline sim::Cells filled(std::uint8_t byte)
{
    sim::Cells cells;
    cells.fill(byte);
    return withSampleCode(cells);
}

inline sim::Cells sampleWith(std::initializer_list<std::pair<int, std::uint8_t>> changes)
{
    sim::Cells cells = sim::sampleCells();
    for (const auto& [address, value] : changes)
        cells.at(std::size_t(address)) = value;
    return cells;
}

// Random bytes; with rowsInactive about half the rows are switched off, since almost every random
// byte would tick a row.
inline sim::Cells randomCells(quint32 seed, bool rowsInactive = false)
{
    QRandomGenerator random(seed);
    sim::Cells cells;
    for (auto& c : cells)
        c = static_cast<std::uint8_t>(random.bounded(256));
    if (rowsInactive)
        for (int r = 1; r <= cellmap::rows::RowCount; ++r)
            if (random.bounded(2) == 0)
                cells.at(std::size_t(model::fields()[std::size_t(model::activityField(r))].cell)) =
                    0;
    return withSampleCode(cells);
}

inline QByteArray bytesOf(const sim::Cells& cells)
{
    return {reinterpret_cast<const char*>(cells.data()), qsizetype(cells.size())};
}

// Decodes each image into the hidden editor, as opening a file does, and hands it on with its
// index; the window's messages are kept from the test's prompts.
inline void openEach(Workbench& bench, const std::vector<sim::Cells>& list,
                     const std::function<void(std::size_t, const sim::Cells&)>& check)
{
    for (std::size_t image = 0; image < list.size(); ++image) {
        ScopedScriptedPrompts prompts;
        bench.decode(bytesOf(list[image]), QStringLiteral("x.qb7"));
        check(image, list[image]);
    }
}

} // namespace images

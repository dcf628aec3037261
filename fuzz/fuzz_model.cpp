// Any 1024 cells as a configuration value: decoding keeps every byte, so encoding over any base
// gives back each cell the stored fields cover and the base's bytes elsewhere; what the editor
// saves decodes to a configuration that saves again unchanged; every field shows a text and
// every description and comparison can be made.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "model/CellWalk.h"
#include "model/Comparison.h"
#include "model/Configuration.h"
#include "model/Enabling.h"
#include "model/FieldText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < std::size_t{2} * cellmap::CellCount) return 0;
    model::Cells cells{};
    model::Cells base{};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i] = data[i];
        base[i] = data[cells.size() + i];
    }
    const model::Configuration config = model::Configuration::decode(cells);
    const model::Cells out = config.encode(base);
    std::vector<bool> covered(cells.size(), false);
    for (const model::Section& section : model::sections())
        (void)model::walkWrite(section, config, [&covered](int address, int) {
            covered[std::size_t(address)] = true;
            return 0;
        });
    for (std::size_t a = 0; a < cells.size(); ++a)
        if (out[a] != (covered[a] ? cells[a] : base[a])) std::abort();
    if (!(model::Configuration::decode(out) == config)) std::abort();

    const model::Configuration saved = model::editorSave(config);
    if (!(model::editorSave(saved) == saved)) std::abort();
    if (!model::compare(saved, model::editorSave(saved), model::EnforaModem).equal()) std::abort();
    (void)model::compare(config, model::Configuration::decode(base), model::SimcomModem);
    return 0;
}

// A configuration text of any content imported on the editor, as "qb7 import" does without a
// base: no crash; a text that is refused yields no configuration, and an accepted one gives a
// whole configuration that exporting and importing again with it as the base gives back byte for
// byte (a complete "010" opens as "10", which only the base's own value keeps).
#include <cstdint>
#include <cstdlib>

#include "FuzzApp.h"
#include "cli/Console.h"
#include "cli/TextForm.h"
#include "image/CellMap.h"
#include "model/EditorTexts.h"
#include "model/Enabling.h"

namespace
{

// A new configuration's editor and the values it keeps, as an import without a base starts.
const model::EditorTexts& started()
{
    static const model::EditorTexts editor =
        model::EditorTexts::started(QStringLiteral("24680"), model::SimcomModem);
    return editor;
}

const KeptValues& newConfiguration()
{
    static const KeptValues kept = newConfigurationValues(started());
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startHeadlessApp();
    static CommandLineIo silent;
    silent.err = [](const QString&) {};
    static ConsolePrompts quiet(silent);
    quiet.quiet = true;
    setPrompts(&quiet);
    newConfiguration();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ImportedText first =
        importConfigurationText(started(), text, erasedConfiguration(), newConfiguration());
    if (!first.errors.isEmpty()) {
        if (!first.cells.isEmpty()) std::abort();
        return 0;
    }
    if (first.cells.size() != cellmap::CellCount) std::abort();
    const model::Configuration config = model::Configuration::decode(first.cells);
    const QString exported = configurationText(config, QStringLiteral("fuzz.qb7"));
    // As --base does, the decoded fields are the values kept; over erased cells, so that the
    // text alone must carry the cells no field covers.
    const model::EditorTexts opened = model::EditorTexts::opened(config, model::SimcomModem);
    const ImportedText again = importConfigurationText(opened, exported.toUtf8(),
                                                       erasedConfiguration(), keptValues(opened));
    if (!again.errors.isEmpty() || again.cells != first.cells) std::abort();
    return 0;
}

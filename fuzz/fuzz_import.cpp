// A configuration text of any content imported on the editor, as "qb7 import" does without a
// base: no crash; a text that is refused yields no configuration, and an accepted one gives a
// whole configuration that exporting and importing again with it as the base gives back byte for
// byte (a complete "010" opens as "10", which only the base's own value keeps).
#include <cstdint>
#include <cstdlib>

#include "FuzzApp.h"
#include "app/Workbench.h"
#include "cli/Console.h"
#include "cli/TextForm.h"
#include "image/CellMap.h"

namespace
{

Workbench& bench()
{
    // Built once for the whole run: the form is the slow part. No settings file.
    static auto* b = new Workbench(QString());
    return *b;
}

const KeptValues& newConfiguration()
{
    static const KeptValues kept = newConfigurationValues(bench());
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
    Workbench& b = bench();
    b.reset();
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ImportedText first =
        importConfigurationText(b, text, erasedConfiguration(), newConfiguration());
    if (!first.errors.isEmpty()) {
        if (!first.cells.isEmpty()) std::abort();
        return 0;
    }
    if (first.cells.size() != cellmap::CellCount) std::abort();
    if (b.decode(first.cells, QStringLiteral("fuzz.qb7")) != 0) std::abort();
    const QString exported =
        configurationText(model::Configuration::decode(first.cells), QStringLiteral("fuzz.qb7"));
    // As --base does, the decoded fields are the values kept; over erased cells, so that the
    // text alone must carry the cells no field covers.
    const ImportedText again =
        importConfigurationText(b, exported.toUtf8(), erasedConfiguration(), keptValues(b));
    if (!again.errors.isEmpty() || again.cells != first.cells) std::abort();
    return 0;
}

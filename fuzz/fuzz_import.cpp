// A configuration text of any content imported on the editor, as "qb7 import" does: no crash;
// a text that is refused yields no configuration, and an accepted one gives a whole
// configuration that exporting and importing again gives back byte for byte.
#include <cstdint>
#include <cstdlib>

#include "FuzzApp.h"
#include "cli/Console.h"
#include "cli/TextForm.h"
#include "app/Workbench.h"
#include "image/CellMap.h"

namespace
{

Workbench& bench()
{
    // Built once for the whole run: the form is the slow part. No settings file.
    static auto* b = new Workbench(QString());
    return *b;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startHeadlessApp();
    static ConsolePrompts quiet;
    quiet.quiet = true;
    setPrompts(&quiet);
    bench();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Workbench& b = bench();
    b.reset();
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ImportedText first = importConfigurationText(b, text, erasedConfiguration());
    if (!first.errors.isEmpty()) {
        if (!first.cells.isEmpty()) std::abort();
        return 0;
    }
    if (first.cells.size() != cellmap::CellCount) std::abort();
    if (b.decode(first.cells, QStringLiteral("fuzz.qb7")) != 0) std::abort();
    const QString exported = configurationText(b, QStringLiteral("fuzz.qb7"));
    b.reset();
    const ImportedText again = importConfigurationText(b, exported.toUtf8(), erasedConfiguration());
    if (!again.errors.isEmpty() || again.cells != first.cells) std::abort();
    return 0;
}

// Whether an entry as the register holds it is whole: anyone with a right to the shared database
// can put rows into it, so what comes back is checked before it is opened, compared or written as
// a configuration. A damaged entry is still listed, as what it is.
#pragma once

#include <QString>

namespace siteregister
{

enum class EntryDamage {
    None,
    UnknownKind, // a kind this program never records
    CellsSize,   // not the 1024 cells of a configuration
    Digest,      // the cells are not the ones their SHA-256 names
};

// What is wrong with an entry whose kind the store names `kind`, whose cells are `cellsSize`
// bytes long with the SHA-256 `digest` (lower-case hex, taken of them as the store holds them)
// and recorded as `sha256`; the first thing wrong, in the order above.
EntryDamage checkEntry(const QString& kind, qint64 cellsSize, const QString& digest,
                       const QString& sha256);

} // namespace siteregister

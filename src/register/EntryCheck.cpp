#include "register/EntryCheck.h"

#include "image/CellMap.h"
#include "register/RegisterEntry.h"

namespace siteregister
{

EntryDamage checkEntry(const QString& kind, qint64 cellsSize, const QString& digest,
                       const QString& sha256)
{
    if (!kindNamed(kind)) return EntryDamage::UnknownKind;
    if (cellsSize != cellmap::CellCount) return EntryDamage::CellsSize;
    if (digest.isEmpty() || digest.compare(sha256, Qt::CaseInsensitive) != 0)
        return EntryDamage::Digest;
    return EntryDamage::None;
}

} // namespace siteregister

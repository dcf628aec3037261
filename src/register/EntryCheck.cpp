#include "register/EntryCheck.h"

#include "image/CellMap.h"
#include "register/RegisterEntry.h"

namespace siteregister
{

EntryDamage checkEntry(const QString& kind, qint64 cellsSize, const QByteArray& cells,
                       const QString& sha256)
{
    if (!kindNamed(kind)) return EntryDamage::UnknownKind;
    if (cellsSize != cellmap::CellCount || cells.size() != cellmap::CellCount)
        return EntryDamage::CellsSize;
    if (cellsDigest(cells).compare(sha256, Qt::CaseInsensitive) != 0) return EntryDamage::Digest;
    return EntryDamage::None;
}

} // namespace siteregister

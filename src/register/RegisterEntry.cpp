#include "register/RegisterEntry.h"

#include <QCryptographicHash>
#include <array>

namespace siteregister
{
namespace
{
struct KindName {
    EntryKind kind;
    const char* name;
};
constexpr std::array<KindName, 4> Kinds{{
    {EntryKind::Read, "read"},
    {EntryKind::Program, "program"},
    {EntryKind::Verify, "verify"},
    {EntryKind::File, "file"},
}};
} // namespace

QString kindName(EntryKind kind)
{
    for (const KindName& k : Kinds)
        if (k.kind == kind) return QLatin1String(k.name);
    return {};
}

std::optional<EntryKind> kindNamed(const QString& name)
{
    for (const KindName& k : Kinds)
        if (name == QLatin1String(k.name)) return k.kind;
    return std::nullopt;
}

QString cellsDigest(const QByteArray& cells)
{
    return QString::fromLatin1(QCryptographicHash::hash(cells, QCryptographicHash::Sha256).toHex());
}

} // namespace siteregister

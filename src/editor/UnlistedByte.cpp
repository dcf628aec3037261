/*
 * Stores the unlisted byte and the keep mark as dynamic properties on the combo box itself, so
 * they last as long as it does.
 */
#include "editor/UnlistedByte.h"

#include <QComboBox>
#include <QVariant>

namespace
{
constexpr const char* KeepsUnlisted = "qb7KeepsUnlisted";
constexpr const char* UnlistedByte = "qb7UnlistedByte";
} // namespace

namespace unlisted
{

void keep(QComboBox& list)
{
    list.setProperty(KeepsUnlisted, true);
}

bool kept(const QComboBox& list)
{
    return list.property(KeepsUnlisted).toBool();
}

int byte(const QComboBox& list)
{
    const QVariant v = list.property(UnlistedByte);
    // A chosen item hides the remembered byte without erasing it.
    return list.currentIndex() < 0 && v.isValid() ? v.toInt() : -1;
}

void setByte(QComboBox& list, int value)
{
    // An invalid QVariant removes the property, so byte() returns -1; 300 would be stored as 44.
    list.setProperty(UnlistedByte, value < 0 ? QVariant() : QVariant(value & 0xFF));
}

} // namespace unlisted

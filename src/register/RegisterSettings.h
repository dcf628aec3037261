// The site register named once in the program, for the window and qb7 alike: which register to
// record in and who records, in the user's own settings (not the start folder's prog_qb7.cfg,
// whose lines are fixed). QB7_REGISTER and QB7_INSTALLER, where set, win over them.
#pragma once

#include <QString>

namespace siteregister
{

struct RegisterSettings {
    QString location;  // an SQLite path or a postgresql:// URI; empty: the default register
    QString installer; // empty: the system user
};

// register.conf in the user's configuration folder (~/.config/qb7-programmer).
QString registerSettingsPath();
RegisterSettings loadRegisterSettings(const QString& path = registerSettingsPath());
[[nodiscard]] bool saveRegisterSettings(const RegisterSettings& settings,
                                        const QString& path = registerSettingsPath());

} // namespace siteregister

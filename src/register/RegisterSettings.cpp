/*
 * Keeps the register's location and installer in one INI file through QSettings, where saving and
 * loading share the same two keys.
 */
#include "register/RegisterSettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace siteregister
{
namespace
{
const QString LocationKey = QStringLiteral("register/location");
const QString InstallerKey = QStringLiteral("register/installer");
} // namespace

QString registerSettingsPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("qb7-programmer/register.conf"));
}

RegisterSettings loadRegisterSettings(const QString& path)
{
    const QSettings file(path, QSettings::IniFormat);
    // A missing file or key reads as an empty string, which namedRegisterLocation() and
    // installerName() take as not set.
    return {file.value(LocationKey).toString(), file.value(InstallerKey).toString()};
}

bool saveRegisterSettings(const RegisterSettings& settings, const QString& path)
{
    QSettings file(path, QSettings::IniFormat);
    file.setValue(LocationKey, settings.location.trimmed());
    file.setValue(InstallerKey, settings.installer.trimmed());
    // Writes the file now, so that status() below can tell a failed write.
    file.sync();
    return file.status() == QSettings::NoError;
}

} // namespace siteregister

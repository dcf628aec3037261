/*
 * Finds a serial adapter's latency timer in sysfs, reads it, and turns a slow one into advice for
 * the user. The path lookup comes first everywhere, and its empty result passes through as no
 * value and then no advice.
 */
#include "link/LatencyTimer.h"

#include <QFile>
#include <QFileInfo>

#include "base/Messages.h"

QString latencyTimerPath(const QString& device)
{
    // Links are followed first, so a by-id link to /dev/ttyUSB0 gives ttyUSB0, the name sysfs
    // uses; a device that does not exist gives an empty name.
    const QString name = QFileInfo(QFileInfo(device).canonicalFilePath()).fileName();
    if (name.isEmpty()) return {};
    const QString path = QStringLiteral("/sys/class/tty/%1/device/latency_timer").arg(name);
    return QFileInfo::exists(path) ? path : QString();
}

std::optional<int> latencyTimerMs(const QString& device)
{
    QFile file(latencyTimerPath(device));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    bool number = false;
    const int ms = file.readAll().trimmed().toInt(&number);
    return number ? std::optional<int>(ms) : std::nullopt;
}

QString latencyAdvice(const QString& device)
{
    const std::optional<int> ms = latencyTimerMs(device);
    if (!ms || *ms <= 1) return {};
    // The driver lets it be set (by the rule, or by root): otherwise nothing can be done about it.
    const QString path = latencyTimerPath(device);
    if (!(QFileInfo(path).permissions() & QFileDevice::WriteOwner)) return {};
    return texts::LatencyTimerSlow.arg(*ms).arg(path);
}

bool udevRuleInstalled()
{
    for (const char* folder : {"/etc/udev/rules.d", "/usr/lib/udev/rules.d", "/lib/udev/rules.d"})
        if (QFileInfo::exists(QLatin1String(folder) + QStringLiteral("/70-qb7-programmer.rules")))
            return true;
    return false;
}

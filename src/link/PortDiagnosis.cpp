#include "link/PortDiagnosis.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include "base/Messages.h"
#include "link/LatencyTimer.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// The folders where serial lock files are kept, in the order QSerialPort tries them.
const QStringList& lockFolders()
{
    static const QStringList folders{QStringLiteral("/var/lock"),
                                     QStringLiteral("/etc/locks"),
                                     QStringLiteral("/var/spool/locks"),
                                     QStringLiteral("/var/spool/uucp"),
                                     QStringLiteral("/tmp"),
                                     QStringLiteral("/var/tmp"),
                                     QStringLiteral("/var/lock/lockdev"),
                                     QStringLiteral("/run/lock")};
    return folders;
}

QString lockFileName(const QString& device)
{
    QString name = device;
    if (name.startsWith(QLatin1String("/dev/"))) name.remove(0, 5);
    name.replace(u'/', u'_');
    return QStringLiteral("LCK..") + name;
}

QString processName(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly)) return {};
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

QString holderText(const QString& name, qint64 pid)
{
    return texts::PortHolder.arg(name.isEmpty() ? QStringLiteral("?") : name).arg(pid);
}

// A live process named in the device's lock file.
QString lockHolder(const QString& device)
{
    for (const QString& folder : lockFolders()) {
        const QString path = QDir(folder).filePath(lockFileName(device));
        if (!QFileInfo::exists(path)) continue;
        qint64 pid = 0;
        QString host, application;
        if (!QLockFile(path).getLockInfo(&pid, &host, &application) || pid <= 0) continue;
        if (!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid))) continue; // stale
        const QString name = processName(pid);
        return holderText(name.isEmpty() ? application : name, pid);
    }
    return {};
}

// A process that has the device open, found through /proc (only the user's own processes show
// their descriptors, unless the user is root).
QString openHolder(const QString& device)
{
    const QString target = QFileInfo(device).canonicalFilePath();
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid || pid == QCoreApplication::applicationPid()) continue;
        const QDir fds(proc.filePath(entry + QStringLiteral("/fd")));
        for (const QFileInfo& fd : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot))
            if (fd.symLinkTarget() == target) return holderText(processName(pid), pid);
    }
    return {};
}

QString modeText(mode_t mode)
{
    return QStringLiteral("%1").arg(mode & 07777, 4, 8, QChar(u'0'));
}

} // namespace

OpenDiagnosis diagnoseOpenFailure(const QString& device, QSerialPort::SerialPortError error,
                                  const QString& systemText)
{
    OpenDiagnosis d;
    d.systemText = systemText;
    const QByteArray path = QFile::encodeName(device);
    struct stat st {
    };
    if (error == QSerialPort::DeviceNotFoundError || ::stat(path.constData(), &st) != 0) {
        d.failure = OpenFailure::Missing;
        return d;
    }
    // Another Qt program's lock file: the device itself would open, QSerialPort refuses it.
    if (const QString holder = lockHolder(device); !holder.isEmpty()) {
        d.failure = OpenFailure::Busy;
        d.holder = holder;
        return d;
    }
    // Our own open(2) tells an exclusive holder (EBUSY) from a mode that refuses us (EACCES).
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    const int openError = errno;
    if (fd >= 0) {
        ::close(fd);
        return d; // it opens now: the system's words are all there is
    }
    switch (openError) {
    case EBUSY:
        d.failure = OpenFailure::Busy;
        d.holder = openHolder(device);
        return d;
    case EACCES:
    case EPERM: {
        d.failure = OpenFailure::NoPermission;
        const QFileInfo info(device);
        d.owner = info.owner();
        d.group = info.group();
        d.mode = modeText(st.st_mode);
        // Joining root's group is no advice; nor is a group the mode gives nothing to.
        d.groupMayOpen =
            st.st_gid != 0 && (st.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
        return d;
    }
    case ENOENT:
    case ENODEV:
    case ENXIO:
        d.failure = OpenFailure::Missing;
        return d;
    default:
        return d;
    }
}

QString describeOpenFailure(const QString& device, const OpenDiagnosis& d)
{
    switch (d.failure) {
    case OpenFailure::Missing:
        return texts::NoSuchDevice.arg(device);
    case OpenFailure::Busy:
        return d.holder.isEmpty() ? texts::PortBusy.arg(device)
                                  : texts::PortBusyHeld.arg(device, d.holder);
    case OpenFailure::NoPermission:
        return (!d.groupMayOpen       ? texts::PortNotPermittedAsk
                : udevRuleInstalled() ? texts::PortNotPermittedRule
                                      : texts::PortNotPermitted)
            .arg(device, d.owner, d.group, d.mode);
    case OpenFailure::Other:
        break;
    }
    return texts::PortOtherFailure.arg(device, d.systemText);
}

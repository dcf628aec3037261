/*
 * Reads a configuration as exactly CellCount bytes and writes one through a temporary file that
 * takes the target's place only at commit.
 */
#include "image/ConfigFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "image/CellMap.h"

ConfigFileRead readConfigFile(const QString& path, QByteArray& cells)
{
    if (path.isEmpty() || !QFileInfo(path).isFile()) return ConfigFileRead::CannotOpen;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return ConfigFileRead::CannotOpen;
    QByteArray bytes = file.read(cellmap::CellCount);
    while (bytes.size() < cellmap::CellCount) { // a slow file system may hand out less at once
        const QByteArray more = file.read(cellmap::CellCount - bytes.size());
        // An empty chunk is the end of the file or a read error; either way the size check below
        // reports Short.
        if (more.isEmpty()) break;
        bytes += more;
    }
    if (bytes.size() < cellmap::CellCount) return ConfigFileRead::Short;
    // The caller's array is assigned only here, so CannotOpen and Short leave it as it was.
    cells = bytes;
    return ConfigFileRead::Ok;
}

qint64 configFileSize(const QString& path)
{
    return QFileInfo(path).size();
}

bool writeConfigFile(const QString& path, const QByteArray& cells)
{
    if (path.isEmpty()) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(cells) != cells.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

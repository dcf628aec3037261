#include "cli/ConfigurationFiles.h"

#include "base/Messages.h"
#include "cli/ExitCodes.h"
#include "cli/OutputFiles.h"
#include "image/CellMap.h"
#include "image/ConfigFile.h"

QByteArray readConfiguration(const QString& path, bool anySize)
{
    QByteArray cells;
    switch (readConfigFile(path, cells)) {
    case ConfigFileRead::Ok:
        if (const qint64 size = configFileSize(path); size != cellmap::CellCount && !anySize)
            throw CommandFailure(UsageOrFile, texts::CliFileOtherSize.arg(path).arg(size));
        return cells;
    case ConfigFileRead::Short:
        throw CommandFailure(UsageOrFile, texts::CliFileShort.arg(path));
    case ConfigFileRead::CannotOpen:
        break;
    }
    throw CommandFailure(UsageOrFile, texts::CliFileUnreadable.arg(path));
}

void writeConfiguration(const QString& path, const QByteArray& cells)
{
    refuseUnsafeOutput(path);
    if (!writeConfigFile(path, cells))
        throw CommandFailure(UsageOrFile, texts::CliFileUnwritable.arg(path));
}

#include "cli/OutputFiles.h"

#include <QFile>
#include <filesystem>
#include <system_error>

#include "base/Messages.h"
#include "cli/Commands.h"
#include "cli/ExitCodes.h"

namespace
{

namespace fs = std::filesystem;

// The path as the system spells it: its wide characters on Windows, the local 8-bit form else.
fs::path systemPath(const QString& path)
{
#ifdef Q_OS_WIN
    return fs::path(path.toStdWString());
#else
    return fs::path(QFile::encodeName(path).toStdString());
#endif
}

// True when both name one existing file: the same device and inode, however reached.
bool sameFile(const QString& a, const QString& b)
{
    std::error_code error;
    return !a.isEmpty() && !b.isEmpty() && fs::equivalent(systemPath(a), systemPath(b), error);
}

QString sameFileRefusal(const QString& path, const QStringList& reads)
{
    for (const QString& read : reads)
        if (sameFile(path, read)) return texts::CliOutputIsInput.arg(path, read);
    return {};
}

} // namespace

QString outputRefusal(const QString& path, const QStringList& reads)
{
    std::error_code error;
    // Through any links: what is finally written over is what counts.
    const fs::file_type type = fs::status(systemPath(path), error).type();
    // Missing (a new path) or out of sight (no right to look): the write itself then says.
    if (type != fs::file_type::not_found && type != fs::file_type::none &&
        type != fs::file_type::regular)
        return texts::CliOutputNotRegular.arg(path);
    return sameFileRefusal(path, reads);
}

void refuseUnsafeOutput(const QString& path, const QStringList& reads)
{
    if (const QString why = outputRefusal(path, reads); !why.isEmpty())
        throw CommandFailure(UsageOrFile, why);
}

void refuseUnsafeOutputs(const Invocation& inv)
{
    // The register's arguments are entry numbers and subcommands, not files.
    QStringList reads = inv.command == QLatin1String("register") ? QStringList() : inv.files;
    if (!inv.codeFile.isEmpty()) reads << inv.codeFile;
    // import writes onto its own --base on purpose: the base is read whole before the file is
    // replaced at once, as an edit in place.
    if (!inv.output.isEmpty()) refuseUnsafeOutput(inv.output, reads);
    if (!inv.backup.isEmpty()) refuseUnsafeOutput(inv.backup, reads);
    if (const QString why = sameFileRefusal(inv.trace, reads); !why.isEmpty())
        throw CommandFailure(UsageOrFile, why);
}

// Process entry of qb7, the command line: the window's drivers on a form that is never shown.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <cstdio>

#include "cli/CliHelp.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "link/TComPort.h"
#ifdef Q_OS_WIN
#include "base/Messages.h"
#include "base/win/CodePageCheck.h"
#include "link/win/TestLine.h"
#endif

namespace
{

// Qt's own chatter (platform notes, fonts) stays off standard error, which carries qb7's lines.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) say(text);
}

} // namespace

int main(int argc, char** argv)
{
    // No widget ever appears, and no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QB7_QT_MESSAGES")) qInstallMessageHandler(quietQtMessages);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qb7"));
#ifdef Q_OS_WIN
    // Texts read from terminals would come out wrong: refuse to run.
    if (!codePageKeepsPolishLetters()) {
        say(texts::CodePageBroken);
        return UsageOrFile;
    }
    if (testLineWithoutParity()) say(testLineNotice());
#endif

    Invocation invocation;
    const std::optional<int> early = parseArguments(QCoreApplication::arguments(), invocation);
    if (early) return *early;
    // COMn names resolve through the links in the folder qb7 runs in, as the window's do.
    TComPort::setStartFolder(QDir::currentPath());
    return runCommand(invocation);
}

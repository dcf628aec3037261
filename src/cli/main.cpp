// Process entry of qb7, the command line: the process's own streams, folder and environment
// around runCommandLine().
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "cli/CommandLine.h"
#include "cli/Console.h"
#ifdef Q_OS_WIN
#include "base/Messages.h"
#include "base/win/CodePageCheck.h"
#include "cli/ExitCodes.h"
#include "link/win/TestLine.h"
#endif

namespace
{

// Qt's own chatter (platform notes, fonts) stays off standard error, which carries qb7's lines.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) writeText(stderr, saidLine(text));
}

} // namespace

int main(int argc, char** argv)
{
    // No widget ever appears, and no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QB7_QT_MESSAGES")) qInstallMessageHandler(quietQtMessages);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qb7"));
    CommandLineIo io = processIo();
#ifdef Q_OS_WIN
    // Texts read from terminals would come out wrong: refuse to run.
    if (!codePageKeepsPolishLetters()) {
        say(io, texts::CodePageBroken);
        return UsageOrFile;
    }
    if (testLineWithoutParity()) say(io, testLineNotice());
#endif
    // Commands on files only end the process at once: tearing down a thousand widgets would cost
    // more than the command itself.
    io.filesDone = [](int exitCode) {
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(exitCode);
    };
    return runCommandLine(QCoreApplication::arguments(), io);
}

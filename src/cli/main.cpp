// Process entry of qb7, the command line: the process's own streams, folder and environment
// around runCommandLine().
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>

#include "cli/CommandLine.h"
#include "cli/Console.h"
#include "cli/Language.h"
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

// Only the report lays out text and paints pages, which takes Qt Gui and its fonts; on a
// platform that shows nothing, so that no display is needed.
std::unique_ptr<QCoreApplication> commandApplication(int& argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') continue;
        if (qstrcmp(argv[i], "report") != 0) break;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QB7_QT_MESSAGES")) qInstallMessageHandler(quietQtMessages);
    const std::unique_ptr<QCoreApplication> app = commandApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qb7"));
    speakTheUsersLanguage();
    CommandLineIo io = processIo();
#ifdef Q_OS_WIN
    // Texts read from terminals would come out wrong: refuse to run.
    if (!codePageKeepsPolishLetters()) {
        say(io, texts::CodePageBroken);
        return UsageOrFile;
    }
    if (testLineWithoutParity()) say(io, testLineNotice());
#endif
    return runCommandLine(QCoreApplication::arguments(), io);
}

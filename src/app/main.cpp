// Process entry of the programmer.
#include <QDir>
#include <cstdio>
#include <cstring>

#include "app/Application.h"
#include "app/FailureHandler.h"
#include "app/QuitOnSignal.h"
#include "app/ShownProbe.h"
#include "app/TAboutBox.h"
#include "app/TConnectForm.h"
#include "app/TForm1.h"
#include "app/TPasswordDlg.h"
#include "base/Messages.h"
#include "link/FrameTrace.h"
#include "register/SiteRegister.h"
#include "terminal/SettingsFile.h"
#ifdef Q_OS_WIN
#include "app/win/WindowsStart.h"
#endif

namespace
{
constexpr const char* HelpOption = "--help";
constexpr const char* ExitWhenShownOption = "--exit-when-shown";
constexpr const char* TraceOption = "--trace";

// The position of the option among the arguments, or 0 when it is not there.
int argumentAt(int argc, char** argv, const char* option)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0) return i;
    return 0;
}

bool hasArgument(int argc, char** argv, const char* option)
{
    return argumentAt(argc, argv, option) != 0;
}

void complain(const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stderr);
}
} // namespace

int main(int argc, char** argv)
{
    if (hasArgument(argc, argv, HelpOption)) {
        std::fputs(texts::Usage.toLocal8Bit().constData(), stdout);
        return 0;
    }
    const int traceAt = argumentAt(argc, argv, TraceOption);
    if (traceAt != 0 && traceAt + 1 >= argc) {
        complain(texts::TraceNeedsFile);
        return 2;
    }
    TApplication app(argc, argv);
#ifdef Q_OS_WIN
    if (!codePageUsable()) return 1;
#endif
    FrameTrace trace;
    if (traceAt != 0) {
        const QString path = QString::fromLocal8Bit(argv[traceAt + 1]);
        if (!trace.open(path)) {
            complain(texts::TraceOpenFailed.arg(path, trace.errorString()));
            return 2;
        }
    }
    quitOnTerminationSignals(&app);
    try {
        // The settings file and the COMn links live in the folder the program started from.
        const QString startFolder = QDir::currentPath();
        TComPort::setStartFolder(startFolder);
        TForm1 form(QDir(startFolder).filePath(QString::fromLatin1(SettingsFileName)));
        if (traceAt != 0) trace.attach(form.session.link);
        // Each read and programming goes into the site register by itself.
        form.setRegister(siteregister::namedRegisterLocation(), siteregister::installerName());
#ifdef Q_OS_WIN
        showTestLine(form);
#endif
        TAboutBox aboutBox(&form);
        form.AboutBox = &aboutBox;
        TPasswordDlg passwordDlg;
        form.PasswordDlg = &passwordDlg;
        // Created after the window: it starts from the remote texts the window has just read.
        TConnectForm connectForm(form.RemoteConnectTexts, form.session.link);
        form.ConnectForm = &connectForm;
        if (hasArgument(argc, argv, ExitWhenShownOption)) new ShownProbe(&form);
        form.show();
        return app.exec();
    } catch (...) {
        handleFailure(std::current_exception());
        return 1;
    }
}

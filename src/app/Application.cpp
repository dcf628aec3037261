#include "app/Application.h"

#include <QLibraryInfo>
#include <QTranslator>

#include "app/FailureHandler.h"
#include "app/WidgetPrompts.h"
#include "base/Guard.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // Guarded handlers and queued reports reach the user through this one handler.
    setFailureHandler(handleFailure);
    setStandardPrompts(&widgetPrompts());
    // Standard buttons, file dialogs and the exception box follow the program's language.
    auto* translator = new QTranslator(this);
    if (translator->load(QStringLiteral("qtbase_pl"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
}

// The last resort: handlers are connected through the guard, so nothing should arrive here.
bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        handleFailure(std::current_exception());
        return false;
    }
}

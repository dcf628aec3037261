#include "app/FailureHandler.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QString>
#include <array>
#include <typeinfo>

#include "app/AppTexts.h"
#include "editor/EditErrors.h"
#include "editor/EditorTexts.h"
#include "link/EComPort.h"
#include "link/LinkTexts.h"
#include "link/Prompts.h"

namespace
{

struct MappedFailure {
    const std::type_info& type;
    const QString& message;
};

// Exact classes only: a class derived from one of these keeps the standard box.
const std::array<MappedFailure, 3> Mapped{{
    {typeid(EDBEditError), texts::IncompleteInput},
    {typeid(ERangeError), texts::RangeError},
    {typeid(EComPort), texts::SerialPortError},
}};

void showInStatusBar(const QString& text)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(window); main && main->statusBar())
            main->statusBar()->showMessage(text);
}

} // namespace

void handleFailure(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        for (const MappedFailure& mapped : Mapped) {
            if (typeid(e) == mapped.type) {
                prompts().message(texts::ErrorTitle, mapped.message);
                // The box says only that the port failed; the status bar says why.
                if (typeid(e) == typeid(EComPort)) showInStatusBar(QString::fromUtf8(e.what()));
                return;
            }
        }
        prompts().exceptionBox(QString::fromUtf8(e.what()));
    } catch (...) {
        prompts().exceptionBox(texts::UnknownFailure);
    }
}

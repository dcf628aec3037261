#include "app/FailureHandler.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QString>
#include <array>
#include <typeinfo>

#include "base/Messages.h"
#include "base/Prompts.h"
#include "editor/EditErrors.h"
#include "link/EComPort.h"

namespace
{

struct MappedFailure {
    const std::type_info& type;
    const Message& message;
};

// Exact classes only: a class derived from one of these keeps the standard box.
const std::array<MappedFailure, 4> Mapped{{
    {typeid(EDBEditError), messages::IncompleteInput},
    {typeid(EAddressRangeError), messages::IpGroupOutOfRange},
    {typeid(ERangeError), messages::RangeError},
    {typeid(EComPort), messages::SerialPortError},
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
                prompts().message(mapped.message);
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

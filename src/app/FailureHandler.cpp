#include "app/FailureHandler.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QString>
#include <array>
#include <typeinfo>

#include "app/FieldCatalogue.h"
#include "app/TForm1.h"
#include "base/Messages.h"
#include "base/Prompts.h"
#include "editor/EditErrors.h"
#include "link/EComPort.h"
#include "sections/FieldBindings.h"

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

// Held in the window's status bar until its next command says something.
void holdInStatusBar(const QString& text)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TForm1*>(window)) form->holdStatus(text);
}

// The field is named by its caption on its page and shown with the focus in it; one outside the
// window's fields keeps the standard box.
void showUnconvertedField(const EFieldConvertError& e)
{
    const QString text = QString::fromUtf8(e.what());
    QString label;
    if (auto* form = qobject_cast<TForm1*>(e.field().window())) {
        const std::vector<CatalogueField> catalogue = fieldCatalogue(*form);
        if (const CatalogueField* f = catalogueField(catalogue, e.field())) label = f->label;
        form->showField(e.field());
    }
    if (label.isEmpty()) {
        prompts().exceptionBox(text);
        return;
    }
    const Message& m = messages::FieldNotConverted;
    prompts().message(Message{m.name, m.kind, m.text.arg(label, text)});
}

} // namespace

void handleFailure(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(std::move(failure));
    } catch (const EFieldConvertError& e) {
        showUnconvertedField(e);
    } catch (const std::exception& e) {
        for (const MappedFailure& mapped : Mapped) {
            if (typeid(e) == mapped.type) {
                // The box says that the port failed and, beneath, which device and why; the
                // status bar keeps the cause after the box is gone.
                if (typeid(e) == typeid(EComPort)) {
                    const QString cause = QString::fromUtf8(e.what());
                    holdInStatusBar(cause);
                    prompts().failure(mapped.message, cause);
                    return;
                }
                prompts().message(mapped.message);
                return;
            }
        }
        prompts().exceptionBox(QString::fromUtf8(e.what()));
    } catch (...) {
        prompts().exceptionBox(texts::UnknownFailure);
    }
}

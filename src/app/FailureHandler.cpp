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

void showInStatusBar(const QString& text)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(window); main && main->statusBar())
            main->statusBar()->showMessage(text);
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
                // The box says only that the port failed; the status bar, already showing while
                // the box is up, says which device and why.
                if (typeid(e) == typeid(EComPort)) showInStatusBar(QString::fromUtf8(e.what()));
                prompts().message(mapped.message);
                return;
            }
        }
        prompts().exceptionBox(QString::fromUtf8(e.what()));
    } catch (...) {
        prompts().exceptionBox(texts::UnknownFailure);
    }
}

#include "app/FailureHandler.h"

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

} // namespace

void handleFailure(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        for (const MappedFailure& mapped : Mapped) {
            if (typeid(e) == mapped.type) {
                prompts().message(texts::ErrorTitle, mapped.message);
                return;
            }
        }
        prompts().exceptionBox(QString::fromUtf8(e.what()));
    } catch (...) {
        prompts().exceptionBox(texts::UnknownFailure);
    }
}

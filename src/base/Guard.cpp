/*
 * Keeps one process-wide handler and passes failures to it.
 */
#include "base/Guard.h"

namespace
{
FailureHandler installedHandler = nullptr;
}

void setFailureHandler(FailureHandler handler)
{
    installedHandler = handler;
}

void reportFailure(std::exception_ptr failure)
{
    // An exception from the handler would escape runGuarded.
    if (installedHandler) installedHandler(std::move(failure));
}

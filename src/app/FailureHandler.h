// The application-wide failure handler: four exception classes have messages of their own,
// matched by exact class; a field that does not convert is named and shown; every other exception
// goes to the standard exception box.
#pragma once

#include <exception>

void handleFailure(std::exception_ptr failure);

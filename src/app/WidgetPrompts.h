// The program's own message boxes and dialogs behind the prompts seam: Qt's message boxes, file
// dialogs and print dialog over the active window.
#pragma once

#include "base/Prompts.h"

// One for the process; the application installs it as the standard prompts.
Prompts& widgetPrompts();

// The pictures compiled into the program. Resources of a static library are registered only
// when asked for, so every window that shows them calls this first.
#pragma once

#include <QtGlobal>

inline void loadIconResources()
{
    Q_INIT_RESOURCE(icons);
}

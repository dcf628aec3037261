// The question the window asks before it reads a file that is not the size of a configuration.
#pragma once

#include <QString>

// True for a file of 1024 bytes; for any other size, true only when the user agrees to read its
// first 1024 bytes.
bool mayOpenAsConfiguration(const QString& path);

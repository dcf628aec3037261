// The access code typed on the Windows console with its echo off.
#pragma once

#include <QString>
#include <optional>

// None when there is no console to type on.
std::optional<QString> readCodeFromTerminal();

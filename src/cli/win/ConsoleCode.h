// The Windows console: the access code typed on it with its echo off, and text written on it as
// its characters.
#pragma once

#include <QString>
#include <cstdio>
#include <optional>

// None when there is no console to type on.
std::optional<QString> readCodeFromTerminal();

// Writes text on the console that stream (stdout or stderr) is, after what the stream holds;
// false, writing nothing, when the stream is a file or a pipe.
bool writeToConsole(std::FILE* stream, const QString& text);

// A value in double quotes as the text form of a configuration writes it, and as the command
// line quotes a value in its messages: \" \\ and \xHH escapes, so that parsing gives it back.
#pragma once

#include <QString>

// The value in double quotes, escaped so that parsing gives it back exactly.
QString quotedValue(const QString& value);

// A text someone else wrote (a register's names, notes, messages) as a terminal is to show it:
// control characters, and those that reorder or hide text, as \xHH or \uHHHH, a backslash
// doubled, so that the text cannot move the cursor, recolour or retitle the user's terminal.
QString terminalText(const QString& text);

// A value in double quotes as the text form of a configuration writes it, and as the command
// line quotes a value in its messages: \" \\ and \xHH escapes, so that parsing gives it back.
#pragma once

#include <QString>

// The value in double quotes, escaped so that parsing gives it back exactly.
QString quotedValue(const QString& value);

// The test line for runs under Wine: Wine refuses even parity on a port that it maps to a
// pseudo-terminal (SetCommState fails with error 87), so QB7_TEST_LINE=8N1 opens the line
// without parity. Production always opens 8E1; nothing else reads the variable.
#pragma once

#include <QString>

inline constexpr const char* TestLineVariable = "QB7_TEST_LINE";
inline constexpr const char* TestLineWithoutParity = "8N1";

// True when the variable asks for the line without parity; read once.
bool testLineWithoutParity();
// The notice that the line runs without parity, for standard error and the status bar; empty
// when it does not.
QString testLineNotice();

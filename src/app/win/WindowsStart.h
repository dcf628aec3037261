// What the window program checks and tells at start on Windows: a code page that keeps the
// Polish letters of the cells, and the test line without parity when it is on.
#pragma once

class TForm1;

// False, after telling the user in a message box and on standard error, when the system's code
// page 1250 does not keep the Polish letters: the program must not run then.
bool codePageUsable();
// When the test line is on: says so on standard error and, for good, in the status bar.
void showTestLine(TForm1& form);

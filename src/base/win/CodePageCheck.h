// The start-up check on Windows: the system's code page 1250 must turn the Polish letters into
// their bytes and back, or every text read from a terminal would come out wrong.
#pragma once

bool codePageKeepsPolishLetters();

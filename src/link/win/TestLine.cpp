/*
 * Compares the environment variable with the one accepted value on first use and keeps the answer
 * for the life of the process.
 */
#include "link/win/TestLine.h"

#include <QByteArray>

#include "base/Messages.h"

bool testLineWithoutParity()
{
    static const bool on = qgetenv(TestLineVariable) == TestLineWithoutParity;
    return on;
}

QString testLineNotice()
{
    return testLineWithoutParity() ? texts::TestLineNotice : QString();
}

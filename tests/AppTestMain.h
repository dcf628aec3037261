// Test entry for widget tests: the program's own application object, so that exceptions escaping
// event handlers reach the failure handler as they do in the program, and no serial port of the
// machine in sight (a test gives its own list).
#pragma once

#include <QtTest>

#include "app/Application.h"
#include "link/DetectedPorts.h"

#define QB7_APP_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        TApplication app(argc, argv);                                                              \
        /* No outcome depends on the serial adapters the machine has. */                           \
        const ScopedPortLister noPorts([] { return QList<DetectedPort>{}; });                      \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

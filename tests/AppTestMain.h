// Test entry for widget tests: the program's own application object, so that exceptions escaping
// event handlers reach the failure handler as they do in the program.
#pragma once

#include <QtTest>

#include "app/Application.h"

#define QB7_APP_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        TApplication app(argc, argv);                                                              \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

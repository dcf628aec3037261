// The headless application object that widget code needs, made once per fuzzing process.
#pragma once

#include <QApplication>
#include <cstdlib>

inline void startHeadlessApp()
{
    static int argc = 1;
    static char name[] = "qb7-fuzz";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Never destroyed: at exit Qt's own globals may already be gone.
    static auto* app = new QApplication(argc, argv);
    (void)app;
}

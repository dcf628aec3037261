// The yardstick of startup_bench: a bare Qt main window built with the program's settings,
// started and measured the same way.
#include <QApplication>
#include <QMainWindow>

#include "app/ShownProbe.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(800, 447);
    new ShownProbe(&window);
    window.show();
    return app.exec();
}

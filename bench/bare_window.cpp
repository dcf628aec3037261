// The yardstick of startup_bench: a bare Qt main window built with the program's settings,
// showing one line of text in the program's window font (so that both pay the font system's
// start-up), started and measured the same way.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "app/ShownProbe.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(12);
    window.setFont(font);
    window.setCentralWidget(new QLabel(QStringLiteral("Programator Kelvaro"), &window));
    window.resize(800, 447);
    new ShownProbe(&window);
    window.show();
    return app.exec();
}

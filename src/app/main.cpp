// Process entry of the programmer.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Programator Kelvaro  "));
    window.show();
    return app.exec();
}

#include "link/Prompts.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

namespace
{

class WidgetPrompts : public Prompts
{
public:
    void message(const QString& title, const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    }

    void exceptionBox(const QString& text) override
    {
        QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), text);
    }

    int exec(QDialog& dialog) override { return dialog.exec(); }
};

Prompts* installed = nullptr;

} // namespace

Prompts& prompts()
{
    static WidgetPrompts real;
    return installed ? *installed : real;
}

void setPrompts(Prompts* replacement)
{
    installed = replacement;
}

// The main window's own commands: the end, the about box, the help, and the keyboard's walk.
#include <QApplication>

#include "app/FocusOrder.h"
#include "app/Help.h"
#include "app/TAboutBox.h"
#include "app/TForm1.h"
#include "base/Prompts.h"
#include "ui_TForm1.h"

void TForm1::Zakocz1Click()
{
    // The window closes as its close button closes it, after the question about changes; only
    // then is the application asked to end, which closes any other window too.
    if (close()) QCoreApplication::quit();
}

void TForm1::Oprogramie1Click()
{
    if (AboutBox) prompts().exec(*AboutBox);
}

void TForm1::Pomoc2Click()
{
    help::showHelp(help::Contents, this);
}

bool TForm1::focusNextPrevChild(bool next)
{
    const QList<QWidget*> stops =
        tabStops(*this, {ui->TreeView1, ui->PageControl1->currentWidget(), ui->CoolBar1});
    QWidget* to = nextTabStop(stops, QApplication::focusWidget(), next);
    if (!to) return QMainWindow::focusNextPrevChild(next);
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

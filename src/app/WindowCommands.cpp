// The main window's own menu commands: the end, the about box, the help.
#include <QCoreApplication>

#include "app/Help.h"
#include "app/TAboutBox.h"
#include "app/TForm1.h"
#include "base/Prompts.h"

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

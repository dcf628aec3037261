/*
 * Start-up notices go to standard error first, then to the window system: a message box when the
 * start must be given up, a label when the program may go on.
 */
#include "app/win/WindowsStart.h"

#include <QLabel>
#include <QStatusBar>
#include <cstdio>

#include "app/TForm1.h"
#include "base/Messages.h"
#include "base/Prompts.h"
#include "base/win/CodePageCheck.h"
#include "link/win/TestLine.h"

namespace
{
void tellOnStandardError(const QString& text)
{
    std::fputs((text + u'\n').toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}
} // namespace

bool codePageUsable()
{
    if (codePageKeepsPolishLetters()) return true;
    // Written before the box, which holds the program until it is closed.
    tellOnStandardError(texts::CodePageBroken);
    prompts().message(messages::CodePageBroken);
    return false;
}

void showTestLine(TForm1& form)
{
    const QString notice = testLineNotice();
    if (notice.isEmpty()) return;
    tellOnStandardError(notice);
    // A permanent label: port choices and hints replace the status bar's own text.
    auto* statusBar = form.findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
    // The status bar is the label's parent and deletes it.
    if (statusBar) statusBar->addPermanentWidget(new QLabel(notice, statusBar));
}

/*
 * Puts a toolbar with back, forward and contents above a text browser and loads pages into it.
 * showPage also derives the contents address from the page it is given, so the contents button
 * leads to the start of the manual last shown.
 */
#include "app/HelpWindow.h"

#include <QAction>
#include <QKeySequence>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/Help.h"
#include "base/Messages.h"

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(texts::HelpTitle);
    // Links out of the manual are not followed: the window shows the manual and nothing else.
    browser_->setOpenExternalLinks(false);

    auto* bar = new QToolBar(this);
    QAction* back = bar->addAction(texts::HelpBack, browser_, &QTextBrowser::backward);
    back->setShortcut(QKeySequence::Back);
    // Set by hand because the browser signals only later changes of its history; a new window has
    // nothing to go back to.
    back->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    QAction* forward = bar->addAction(texts::HelpForward, browser_, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    bar->addAction(texts::HelpContents, this, [this] { showPage(contents_); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(browser_);
    resize(760, 640);
}

void HelpWindow::showPage(const QUrl& url)
{
    // The contents button passes contents_ itself as url; the assignment then changes nothing and
    // the browser gets the contents anchor.
    contents_ = url;
    contents_.setFragment(help::anchorOf(help::Contents));
    // Shown first: the browser scrolls to an anchor of a laid-out page.
    show();
    raise();
    activateWindow();
    browser_->setSource(url);
}

QUrl HelpWindow::source() const
{
    return browser_->source();
}

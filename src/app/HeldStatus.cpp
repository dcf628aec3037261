#include "app/HeldStatus.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QStatusTipEvent>

HeldStatus::HeldStatus(QMainWindow& window) : QObject(&window), bar_(window.statusBar())
{
    window.installEventFilter(this);
    connect(bar_, &QStatusBar::messageChanged, this, [this](const QString& text) {
        // The program's own next line ends the hold; a tip does not.
        if (!showingTip_ && text != held_) held_.clear();
    });
}

void HeldStatus::hold(const QString& text)
{
    held_ = text;
    bar_->showMessage(text);
}

bool HeldStatus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::StatusTip || held_.isEmpty())
        return QObject::eventFilter(watched, event);
    const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    showingTip_ = true;
    bar_->showMessage(tip.isEmpty() ? held_ : tip);
    showingTip_ = false;
    return true;
}

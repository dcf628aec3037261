// A status bar line that stays until the program says something else: moving the mouse over the
// tool bar or a menu shows their tips for as long as the pointer rests there, then the line
// again. Why the last command failed is said so, until the next command speaks.
#pragma once

#include <QObject>
#include <QString>

class QMainWindow;
class QStatusBar;

class HeldStatus final : public QObject
{
public:
    explicit HeldStatus(QMainWindow& window);
    void hold(const QString& text);
    // A new command began: the line is the bar's like any other from now on.
    void release() { held_.clear(); }
    QString held() const { return held_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStatusBar* bar_;
    QString held_;
    bool showingTip_ = false;
};

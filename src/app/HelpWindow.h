// The program's own help window: the manual in a text browser, which follows the manual's anchors
// and links itself, so help needs no web browser and no system opener.
#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    // A window of its own, kept by parent (the window that asked for help) when there is one.
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page at url (the manual, with the section's anchor), raised above the others.
    void showPage(const QUrl& url);
    QUrl source() const;
    QTextBrowser& browser() const { return *browser_; }

private:
    QTextBrowser* browser_;
    QUrl contents_;
};

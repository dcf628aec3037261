// Help requests: every one goes through showHelp with its context number, which shows the manual
// prog_qb7.html in the program's own help window at the context's section. Without the manual
// the user is told so.
#pragma once

#include <QString>
#include <QStringList>
#include <span>

class QObject;
class QWidget;

namespace help
{

inline constexpr int Contents = 0;      // the contents page
inline constexpr int MainWindow = 1000; // the main window and pages without their own
inline constexpr int Lines = 1100;
inline constexpr int ObjectData = 1200;
inline constexpr int Reports = 1300;
inline constexpr int Gprs = 1400;
inline constexpr int Sms = 1500;
inline constexpr int AccessCode = 1600;    // the access-code dialog
inline constexpr int RemoteConnect = 1700; // the remote-connection dialog
inline constexpr int Service = 1800;       // the service page

inline constexpr const char* ManualFile = "prog_qb7.html";

// Shows the manual at the context's section in the help window of the window that asks (of the
// active window when none is named), made on first use.
void showHelp(int context, QWidget* asking = nullptr);

// The context of a widget: its own, else its nearest parent's (a dialog counts by its name),
// else the main window's.
int contextOf(const QWidget* widget);
void setContext(QWidget& widget, int context);

// Every context the program uses, the contents included, and the manual's anchor of each.
std::span<const int> contexts();
QString anchorOf(int context);

// The folders searched for the manual, in order: beside the executable (a build tree), then the
// installed data folder. Another list replaces them (an empty one restores them).
QStringList manualFolders();
void setManualFolders(const QStringList& folders);
// The manual in the first of those folders that has it; empty if none.
QString manualPath();

// F1 anywhere in the application, dialogs included, opens help at the context of the widget
// with the focus, for as long as owner lives.
void handleF1(QObject& owner);

} // namespace help

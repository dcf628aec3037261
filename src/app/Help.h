// Help requests: every one goes through showHelp with its context number. The help shipped
// with the program is prog_qb7.html next to the executable, one anchor per context; without it
// a request does nothing.
#pragma once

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

void showHelp(int context);

// The context of a widget: its own, else its nearest parent's, else the main window's.
int contextOf(const QWidget* widget);
void setContext(QWidget& widget, int context);

} // namespace help

// The application object: installs the failure handler that guarded handlers report to; an
// exception that still escapes an event handler is caught in notify() as the last resort and goes
// to the same handler, and the event loop goes on. Qt's own texts speak Polish.
#pragma once

#include <QApplication>

class TApplication : public QApplication
{
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

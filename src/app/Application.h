// The application object: exceptions that escape an event handler go to the failure handler
// and the event loop goes on; Qt's own texts speak Polish.
#pragma once

#include <QApplication>

class TApplication : public QApplication
{
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Ends the program the ordinary way on SIGINT or SIGTERM, so that an open login is closed and the
// settings file is written as when the window is closed; nothing is asked.
#pragma once

class QObject;

void quitOnTerminationSignals(QObject* parent);

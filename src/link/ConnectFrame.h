// The remote-connection frame and its exchange with the local terminal.
#pragma once

#include <QByteArray>
#include <QString>

class TerminalLink;

// The 20 bytes for an object number, a GSM phone and an address in the fixed 15-character
// form of the address field ("192.168.  1. 20").
QByteArray buildConnectFrame(const QString& objectNumber, const QString& phone, const QString& ip);

// Sends the frame and CR, waits, reads one byte: 0 when the remote terminal is connected ("*").
int sendConnectFrame(TerminalLink& link, const QByteArray& frame);

// Sends "A", CR: true when the terminal answered 13 (the remote terminal is disconnected).
bool sendDisconnectFrame(TerminalLink& link);

#include "link/ConnectFrame.h"

#include "base/FieldText.h"
#include "link/Frames.h"
#include "link/TerminalLink.h"

namespace
{

using namespace frames::connect;

// Stops at the shorter of text and field: a short text leaves the frame's zero bytes after it, a
// long one cannot run into the next field.
void copyInto(QByteArray& frame, int at, const QByteArray& text, int maxLength)
{
    for (int i = 0; i < maxLength && i < text.size(); ++i)
        frame[at + i] = text[i];
}

} // namespace

QByteArray buildConnectFrame(const QString& objectNumber, const QString& phone, const QString& ip)
{
    QByteArray frame(frames::ConnectFrameLength, '\0');
    frame[0] = static_cast<char>(frames::entry(frames::Frame::RemoteConnect).lead);
    copyInto(frame, ObjectAt, objectNumber.toLatin1(), ObjectLength);
    for (int g = 0; g < AddressGroups; ++g)
        frame[IpAt + g] = static_cast<char>(addressGroup(ip, g) & 0xFF);
    const QByteArray digits = phone.toLatin1().left(PhoneLength);
    copyInto(frame, PhoneAt, digits, PhoneLength);
    // The space directly follows the last digit kept. Nine digits put it at offset 18, still
    // inside the 20 bytes; an empty phone puts it at offset 9.
    frame[PhoneAt + static_cast<int>(digits.size())] = ' ';
    return frame;
}

int sendConnectFrame(TerminalLink& link, const QByteArray& frame)
{
    // A command of its own, begun when the installer has filled in the connect dialog.
    link.beginCommand();
    // The lead byte comes from the frame table; the frame's own first byte is the same '9'.
    const FrameReply reply = link.exchange(frames::Frame::RemoteConnect, frame.mid(1));
    return reply.at(0) == frames::RemoteConnected ? 0 : -1;
}

bool sendDisconnectFrame(TerminalLink& link)
{
    return link.exchange(frames::Frame::RemoteDisconnect).at(0) == frames::StatusAccepted;
}

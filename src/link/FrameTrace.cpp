/*
 * Turns each exchange on a link into one line of text in a file. Once attached, the link's
 * observer hands every record to record(), which stamps it with the time since open() and has
 * line() join the bytes sent, the bytes received and a reading chosen by the kind of frame. A
 * reply byte that did not come is a negative number throughout. Records that arrive while no file
 * is open are dropped.
 */
#include "link/FrameTrace.h"

#include <QStringList>

using frames::Frame;

namespace
{

QString hex2(int b)
{
    return QStringLiteral("%1").arg(b, 2, 16, QChar(u'0')).toUpper();
}

QString hexBytes(const QByteArray& bytes, bool masked)
{
    QStringList out;
    for (int i = 0; i < bytes.size(); ++i) {
        // Without the cast a byte from 0x80 up would turn negative where char is signed.
        const int b = static_cast<unsigned char>(bytes[i]);
        // The code's characters are hidden; the frame's closing CR stays readable.
        const bool closingCr = i + 1 == bytes.size() && b == frames::CR;
        // Five code characters and the CR come out as "** ** ** ** ** 0D"; if the CR is not the
        // last byte, everything is masked.
        out << (masked && !closingCr ? QStringLiteral("**") : hex2(b));
    }
    return out.join(u' ');
}

QString hexReply(const FrameReply& reply)
{
    QStringList out;
    for (const int b : reply.bytes)
        out << (b < 0 ? QStringLiteral("--") : hex2(b));
    return out.join(u' ');
}

QString status(int b)
{
    switch (b) {
    case frames::StatusAccepted:
        return QStringLiteral("accepted");
    case frames::StatusRefused:
        return QStringLiteral("refused");
    case -1:
        return QStringLiteral("no reply");
    default:
        return QStringLiteral("unexpected 0x") + hex2(b);
    }
}

// An index past the bytes sent reads as 0, so a short record can still be described.
int sentByte(const ExchangeRecord& e, int i)
{
    return i < e.sent.size() ? static_cast<unsigned char>(e.sent[i]) : 0;
}

// The address follows the lead byte, high byte first: 01 05 gives 1 * 256 + 5 = 261.
int address(const ExchangeRecord& e)
{
    return sentByte(e, 1) << 8 | sentByte(e, 2);
}

QString answered(const FrameReply& reply, int expected)
{
    const int b = reply.at(0);
    if (b == expected) return QStringLiteral("answered");
    return b < 0 ? QStringLiteral("no reply") : QStringLiteral("answered 0x") + hex2(b);
}

QString meaning(const ExchangeRecord& e)
{
    const FrameReply& r = e.reply;
    switch (e.frame) {
    case Frame::ReadCell:
        // The terminal replies with the cell's value first and the status second, so the status is
        // taken from index 1 here and from index 0 for a write.
        if (r.at(1) == frames::StatusAccepted && r.at(0) >= 0)
            return QStringLiteral("read cell %1 = 0x%2").arg(address(e)).arg(hex2(r.at(0)));
        return QStringLiteral("read cell %1: %2").arg(address(e)).arg(status(r.at(1)));
    case Frame::WriteCell:
        return QStringLiteral("write cell %1 = 0x%2: %3")
            .arg(address(e))
            .arg(hex2(sentByte(e, 3)), status(r.at(0)));
    case Frame::AccessCode:
        // Tested first, because a code that was never fully sent has no answer to judge.
        if (!r.sent) return QStringLiteral("login: code not taken by the port");
        return r.at(0) == frames::CodeAccepted ? QStringLiteral("login: code accepted")
                                               : QStringLiteral("login: code not accepted");
    case Frame::Recovery:
        return QStringLiteral("recovery: ") + answered(r, frames::RecoveryReady);
    case Frame::EndOfLogin:
        return QStringLiteral("end of login");
    case Frame::EndOfProgramming:
        return QStringLiteral("end of programming: ") + status(r.at(0));
    case Frame::Version: {
        QString text;
        // Only printable ASCII is kept, which drops the closing status byte and the -1 of a
        // missing one.
        for (const int b : r.bytes)
            if (b >= 0x20 && b < 0x7F) text += QChar(b);
        return QStringLiteral("version \"%1\"").arg(text);
    }
    case Frame::RemoteConnect:
        return QStringLiteral("remote connect: ") + answered(r, frames::RemoteConnected);
    case Frame::RemoteDisconnect:
        return QStringLiteral("remote disconnect: ") + status(r.at(0));
    }
    return {};
}

} // namespace

bool FrameTrace::open(const QString& path)
{
    file_.setFileName(path);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    // Started only after the file has opened, so the times count from a trace that exists; opening
    // again starts from zero.
    clock_.start();
    return true;
}

void FrameTrace::attach(TerminalLink& link)
{
    // The callback holds a plain pointer to this object, so the trace must stay alive and in place
    // for as long as the link may call it.
    link.setExchangeObserver([this](const ExchangeRecord& e) { record(e); });
}

void FrameTrace::record(const ExchangeRecord& exchange)
{
    if (!file_.isOpen()) return;
    file_.write((line(clock_.elapsed(), exchange) + u'\n').toUtf8());
    file_.flush();
}

QString FrameTrace::line(qint64 ms, const ExchangeRecord& e)
{
    // The meaning is filled in last: a version text may contain something like "%1", which a later
    // arg() would take for a placeholder.
    QString text = QStringLiteral("%1 ms  > %2  < %3  %4")
                       .arg(ms, 8)
                       .arg(hexBytes(e.sent, e.frame == Frame::AccessCode))
                       .arg(hexReply(e.reply))
                       .arg(meaning(e));
    if (!e.portFailure.isEmpty()) text += QStringLiteral("; port failed: ") + e.portFailure;
    return text;
}

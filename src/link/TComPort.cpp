#include "link/TComPort.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "base/Messages.h"
#include "link/EComPort.h"
#include "link/PortDiagnosis.h"
#include "link/TerminalLink.h"

namespace
{

QString& startFolderPath()
{
    static QString folder = QDir::currentPath();
    return folder;
}

} // namespace

void TComPort::setStartFolder(const QString& folder)
{
    startFolderPath() = folder;
}

QString TComPort::resolveDevice(const QString& name)
{
    static const QRegularExpression comName(QStringLiteral("^COM([1-8])$"));
    const auto match = comName.match(name);
    if (!match.hasMatch()) return name;
    const QFileInfo link(QDir(startFolderPath()).filePath(name));
    if (link.isSymLink()) return link.symLinkTarget();
    return QStringLiteral("/dev/ttyS%1").arg(match.captured(1).toInt() - 1);
}

QString TComPort::systemDevice(const QString& name)
{
    const QString device = resolveDevice(name);
    const QString canonical = QFileInfo(device).canonicalFilePath();
    return canonical.isEmpty() ? device : canonical;
}

void TComPort::setWriteTimeouts(int perByteMs, int constantMs)
{
    writeTimeoutPerByteMs_ = perByteMs;
    writeTimeoutConstantMs_ = constantMs;
}

void TComPort::fail(const QString& failure)
{
    const QString detail = serial_.errorString();
    // The port as the user chose it and, when that is another name, the device it opened.
    const QString named = openedDevice_.isEmpty() || openedDevice_ == port_
                              ? port_
                              : QStringLiteral("%1 (%2)").arg(port_, openedDevice_);
    raise(failure, named, detail);
}

void TComPort::openSerial()
{
    // The device itself, not a link to it: its lock file is the one other programs look for.
    const QString device = systemDevice(port_);
    openedDevice_ = device;
    serial_.setPortName(device);
    // Line settings go in before open(): a pseudo-terminal refuses parity changes afterwards.
    serial_.setBaudRate(QSerialPort::Baud19200);
    serial_.setDataBits(QSerialPort::Data8);
    serial_.setParity(QSerialPort::EvenParity);
    serial_.setStopBits(QSerialPort::OneStop);
    serial_.setFlowControl(QSerialPort::NoFlowControl);
    if (!serial_.open(QIODevice::ReadWrite)) {
        const OpenDiagnosis diagnosis =
            diagnoseOpenFailure(device, serial_.error(), serial_.errorString());
        const QString why = describeOpenFailure(device, diagnosis);
        serial_.clearError();
        throw EComPort(texts::PortOpenFailed.arg(port_, why).toStdString());
    }
    // DTR and RTS held off; a pseudo-terminal has no modem lines, which is fine.
    serial_.setDataTerminalReady(false);
    serial_.setRequestToSend(false);
    serial_.clearError();
}

void TComPort::closeSerial()
{
    if (serial_.isOpen()) serial_.close();
    serial_.clearError();
}

bool TComPort::serialConnected() const
{
    return serial_.isOpen();
}

int TComPort::readSerial(char* buffer, int count)
{
    if (!serial_.isOpen()) throw EComPort(texts::PortClosedRead.arg(port_).toStdString());
    QDeadlineTimer deadline(readTimeoutMs_);
    int got = 0;
    while (got < count) {
        // Bytes already buffered do not wake waitForReadyRead(): take them first.
        if (serial_.bytesAvailable() > 0) {
            const qint64 n = serial_.read(buffer + got, count - got);
            if (n < 0) fail(texts::PortReadFailed);
            got += static_cast<int>(n);
            continue;
        }
        const qint64 left = deadline.remainingTime();
        if (left <= 0) break;
        // With a wait hook the wait goes in slices, so that the window keeps painting.
        const qint64 slice = waitHook_ ? std::min<qint64>(left, WaitSliceMs) : left;
        if (!serial_.waitForReadyRead(static_cast<int>(slice))) {
            if (serial_.error() == QSerialPort::TimeoutError) {
                serial_.clearError();
                if (slice < left) {
                    waitHook_();
                    continue;
                }
                break;
            }
            // The far side hung up or the device went away: close rather than spin on it.
            fail(texts::PortReadFailed);
        }
    }
    return got;
}

int TComPort::writeSerial(const char* buffer, int count)
{
    if (!serial_.isOpen()) throw EComPort(texts::PortClosedWrite.arg(port_).toStdString());
    if (serial_.write(buffer, count) != count) fail(texts::PortWriteFailed);
    if (!serial_.waitForBytesWritten(writeTimeoutMs(count))) {
        if (serial_.error() == QSerialPort::TimeoutError) {
            serial_.clearError();
            return 0;
        }
        fail(texts::PortWriteFailed);
    }
    return count;
}

void TComPort::discardSerialInput()
{
    // What the system holds now, taken and dropped: no purge of the port's buffers, and a look
    // that does not wait. A failure here is the next read's to report.
    if (serial_.bytesAvailable() == 0) serial_.waitForReadyRead(0);
    serial_.readAll();
    serial_.clearError();
}

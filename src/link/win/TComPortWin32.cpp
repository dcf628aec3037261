// TComPort's line operations on the Win32 serial API, compiled on Windows in place of
// TComPort.cpp (Qt Serial Port is not there). Same settings, time-outs and failures as on Linux.
#include "link/TComPort.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <algorithm>

#include "base/Messages.h"
#include "link/EComPort.h"
#include "link/TerminalLink.h"
#include "link/win/TestLine.h"

#include <windows.h>
// After windows.h, which it needs.
#include <mmsystem.h>

namespace
{

HANDLE handleOf(void* handle)
{
    return static_cast<HANDLE>(handle);
}

// The system's own words for an error code, in the user's language.
QString systemMessage(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString message = length ? QString::fromWCharArray(text, length).trimmed()
                             : QStringLiteral("error %1").arg(error);
    if (text) LocalFree(text);
    return message;
}

// Why an open (or the line settings) failed, in terms an installer can act on.
QString explainOpenFailure(const QString& device, DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return texts::NoSuchDevice.arg(device);
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return texts::WindowsPortBusy.arg(device);
    default:
        return QStringLiteral("%1: %2").arg(device, systemMessage(error));
    }
}

// The required line: 19200 baud, 8 data bits, even parity (none on the test line), 1 stop bit,
// no flow control of any kind, DTR and RTS held off, and no abort of reads on a line error.
DCB lineSettings(bool withParity)
{
    DCB dcb{};
    dcb.DCBlength = sizeof(dcb);
    dcb.BaudRate = CBR_19200;
    dcb.fBinary = TRUE;
    dcb.fParity = withParity ? TRUE : FALSE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDtrControl = DTR_CONTROL_DISABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fTXContinueOnXoff = TRUE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fRtsControl = RTS_CONTROL_DISABLE;
    dcb.fAbortOnError = FALSE;
    dcb.ByteSize = 8;
    dcb.Parity = withParity ? EVENPARITY : NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    return dcb;
}

// The time-outs of the required settings, the read's total constant given: see read().
bool applyTimeouts(HANDLE handle, int readMs, int writePerByteMs, int writeConstantMs)
{
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.ReadTotalTimeoutMultiplier = MAXDWORD;
    timeouts.ReadTotalTimeoutConstant = static_cast<DWORD>(readMs);
    timeouts.WriteTotalTimeoutMultiplier = static_cast<DWORD>(writePerByteMs);
    timeouts.WriteTotalTimeoutConstant = static_cast<DWORD>(writeConstantMs);
    return SetCommTimeouts(handle, &timeouts) != 0;
}

} // namespace

void TComPort::setStartFolder(const QString&)
{
    // Windows names its ports itself: no links to follow.
}

QString TComPort::resolveDevice(const QString& name)
{
    static const QRegularExpression comName(QStringLiteral("^COM([1-9][0-9]*)$"));
    if (!comName.match(name).hasMatch()) return name;
    return QStringLiteral("\\\\.\\") + name;
}

QString TComPort::systemDevice(const QString& name)
{
    return resolveDevice(name);
}

void TComPort::setWriteTimeouts(int perByteMs, int constantMs)
{
    writeTimeoutPerByteMs_ = perByteMs;
    writeTimeoutConstantMs_ = constantMs;
    serial_.appliedReadTimeoutMs = -1; // the next read sets all time-outs again
}

void TComPort::fail(const QString& failure)
{
    raise(failure, port_, systemMessage(serial_.lastError));
}

void TComPort::openSerial()
{
    const QString device = resolveDevice(port_);
    HANDLE handle =
        CreateFileW(reinterpret_cast<const wchar_t*>(device.utf16()), GENERIC_READ | GENERIC_WRITE,
                    0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        throw EComPort(
            texts::PortOpenFailed.arg(port_, explainOpenFailure(device, error)).toStdString());
    }
    DCB dcb = lineSettings(!testLineWithoutParity());
    // Queue sizes are a request: a driver that keeps its own is fine.
    SetupComm(handle, 4096, 4096);
    if (!SetCommState(handle, &dcb)) {
        const DWORD error = GetLastError();
        CloseHandle(handle);
        throw EComPort(
            texts::PortOpenFailed.arg(port_, explainOpenFailure(device, error)).toStdString());
    }
    serial_.handle = handle;
    serial_.appliedReadTimeoutMs = -1;
    // The 5 ms pause after a cell frame needs the system's timer at 1 ms while the port is open:
    // at its default of 15.6 ms a read of the terminal would take three times as long.
    timeBeginPeriod(1);
}

void TComPort::closeSerial()
{
    if (!serial_.handle) return;
    // The last bytes written (the end of login at exit) leave before the handle goes. No purge:
    // the port's buffers are never purged, and purging the output here would drop those bytes.
    FlushFileBuffers(handleOf(serial_.handle));
    CloseHandle(handleOf(serial_.handle));
    serial_.handle = nullptr;
    timeEndPeriod(1);
}

bool TComPort::serialConnected() const
{
    return serial_.handle != nullptr;
}

int TComPort::readSerial(char* buffer, int count)
{
    if (!serial_.handle) throw EComPort(texts::PortClosedRead.arg(port_).toStdString());
    const HANDLE handle = handleOf(serial_.handle);
    QDeadlineTimer deadline(readTimeoutMs_);
    // With a wait hook the wait goes in slices, so that the window keeps painting; the deadline
    // above keeps the whole wait the read time-out, whatever the hook takes.
    QDeadlineTimer hookDue(WaitSliceMs);
    const int firstWait = waitHook_ ? std::min(readTimeoutMs_, WaitSliceMs) : readTimeoutMs_;
    int got = 0;
    bool first = true;
    while (got < count) {
        const qint64 left = deadline.remainingTime();
        if (left <= 0) {
            // Bytes that came while the hook ran are the reply's all the same.
            got += readWaiting(buffer + got, count - got);
            break;
        }
        const qint64 slice = waitHook_ ? std::min<qint64>(left, WaitSliceMs) : left;
        // Interval and multiplier at their maximum and the constant the wait: a read returns at
        // once with what is waiting, otherwise with the first byte to arrive, or with none when
        // the wait is over. The first wait of a read is a whole one, so that reads in a row keep
        // the port's time-outs; they are set again only when they differ from the last read's.
        const int wait = first ? firstWait : static_cast<int>(slice);
        first = false;
        if (wait != serial_.appliedReadTimeoutMs) {
            if (!applyTimeouts(handle, wait, writeTimeoutPerByteMs_, writeTimeoutConstantMs_)) {
                serial_.lastError = GetLastError();
                fail(texts::PortReadFailed);
            }
            serial_.appliedReadTimeoutMs = wait;
        }
        const QDeadlineTimer waited(wait);
        DWORD n = 0;
        if (!ReadFile(handle, buffer + got, static_cast<DWORD>(count - got), &n, nullptr)) {
            serial_.lastError = GetLastError();
            fail(texts::PortReadFailed);
        }
        got += static_cast<int>(n);
        if (n > 0) continue;
        if (!waited.hasExpired()) {
            // Nothing, and early: a device that went away answers so, and so does a driver that
            // ignores these time-outs. The port's state tells which; the latter waits on.
            DWORD errors = 0;
            if (!ClearCommError(handle, &errors, nullptr)) {
                serial_.lastError = GetLastError();
                fail(texts::PortReadFailed);
            }
            Sleep(1);
        }
        if (waitHook_ && hookDue.hasExpired() && !deadline.hasExpired()) {
            waitHook_();
            hookDue.setRemainingTime(WaitSliceMs);
        }
    }
    return got;
}

int TComPort::readWaiting(char* buffer, int count)
{
    const HANDLE handle = handleOf(serial_.handle);
    DWORD errors = 0;
    COMSTAT status{};
    if (!ClearCommError(handle, &errors, &status)) {
        serial_.lastError = GetLastError();
        fail(texts::PortReadFailed);
    }
    const DWORD waiting = std::min<DWORD>(status.cbInQue, static_cast<DWORD>(count));
    if (waiting == 0) return 0;
    // The port's read time-outs return at once with bytes that are waiting.
    DWORD n = 0;
    if (!ReadFile(handle, buffer, waiting, &n, nullptr)) {
        serial_.lastError = GetLastError();
        fail(texts::PortReadFailed);
    }
    return static_cast<int>(n);
}

int TComPort::writeSerial(const char* buffer, int count)
{
    if (!serial_.handle) throw EComPort(texts::PortClosedWrite.arg(port_).toStdString());
    const HANDLE handle = handleOf(serial_.handle);
    if (serial_.appliedReadTimeoutMs < 0) {
        if (!applyTimeouts(handle, readTimeoutMs_, writeTimeoutPerByteMs_,
                           writeTimeoutConstantMs_)) {
            serial_.lastError = GetLastError();
            fail(texts::PortWriteFailed);
        }
        serial_.appliedReadTimeoutMs = readTimeoutMs_;
    }
    DWORD n = 0;
    if (!WriteFile(handle, buffer, static_cast<DWORD>(count), &n, nullptr)) {
        serial_.lastError = GetLastError();
        fail(texts::PortWriteFailed);
    }
    // Fewer bytes than asked: the write time-out passed, as on a stalled line.
    return static_cast<int>(n) == count ? count : 0;
}

void TComPort::discardSerialInput()
{
    // What the system holds now, taken and dropped without a purge; a few rounds at most.
    char dropped[256];
    for (int round = 0; round < 16 && readWaiting(dropped, static_cast<int>(sizeof dropped)) > 0;
         ++round) {
    }
}

// The serial port to the terminal: fixed line settings, one-shot time-outs, OS failures as
// EComPort. Its line operations are virtual so that a port with no device behind it can stand in.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#ifdef Q_OS_WIN
// The line as the Win32 serial API holds it (win/TComPortWin32.cpp): Qt Serial Port is not built
// for Windows here.
struct TComPortLine {
    void* handle = nullptr;        // of the open port; none when closed
    unsigned long lastError = 0;   // the system's error code of the last failure
    int appliedReadTimeoutMs = -1; // the read time-out the port holds; -1: none set yet
};
#else
#include <QSerialPort>
using TComPortLine = QSerialPort;
#endif

class NetworkLine;
class TerminalLink;

class TComPort
{
public:
    static constexpr int DefaultReadTimeoutMs = 1000;
    static constexpr int DefaultWriteTimeoutPerByteMs = 1000;
    static constexpr int DefaultWriteTimeoutConstantMs = 100;

    TComPort();
    virtual ~TComPort();
    TComPort(const TComPort&) = delete;
    TComPort& operator=(const TComPort&) = delete;

    // The program's name of the port ("COM1".."COM8"), a device path, or a network serial
    // server's rfc2217://HOST:PORT or socket://HOST:PORT.
    void setPort(const QString& name) { port_ = name; }
    QString port() const { return port_; }
    // The device that the port name resolves to (see resolveDevice).
    QString device() const { return resolveDevice(port_); }

    // Throws EComPort when the port is missing, busy or refuses its settings, or the server cannot
    // be reached or refuses the line.
    virtual void open();
    virtual void close();
    virtual bool connected() const;

    // Reads up to count bytes within the read time-out; returns how many arrived.
    virtual int read(char* buffer, int count);
    // Writes count bytes within the write time-out; returns how many were taken.
    virtual int write(const char* buffer, int count);
    // Drops what the terminal or a server sent that nobody read (a late reply, a stray byte), so
    // that a command's first frame reads its own answer; sends nothing.
    virtual void discardInput();
    // Closes the port, tells the failure listener and raises EComPort with the message as it is:
    // a failure of the link itself, not of the system's port.
    [[noreturn]] void failInUse(const QString& message);

    // The port as the operating system's layer holds it, for reading its settings back.
    const TComPortLine& serialPort() const { return serial_; }

    void setReadTimeout(int ms) { readTimeoutMs_ = ms; }
    int readTimeout() const { return readTimeoutMs_; }
    void setWriteTimeouts(int perByteMs, int constantMs);

    // Runs now and then while a read waits for the terminal, so that a window keeps painting;
    // unset, a read waits in one piece.
    void setWaitHook(std::function<void()> hook) { waitHook_ = std::move(hook); }

    // Runs after an operating-system failure has closed the port, before EComPort is raised.
    void setFailureListener(std::function<void()> listener)
    {
        failureListener_ = std::move(listener);
    }

    // "COMn" opens the device the link named COMn in the start folder points to, otherwise
    // /dev/ttyS(n-1); any other name is taken as a device path. On Windows "COMn" opens \\.\COMn.
    static QString resolveDevice(const QString& name);
    // The device node that opening the name reaches: resolveDevice with every link followed
    // (/dev/serial/by-id/... gives /dev/ttyUSB0); the resolved name when it does not exist.
    static QString systemDevice(const QString& name);
    // The folder whose COMn links name the devices; fixed once at start-up.
    static void setStartFolder(const QString& folder);

protected:
    // Closes the port, tells the failure listener and raises EComPort: failure names the port (%1,
    // with the device it opened when that is another name) and the system's reason (%2).
    [[noreturn]] void fail(const QString& failure);

private:
    // The serial port's own line operations, one implementation per system; the ones above
    // choose between them and a network server's line by the port's name.
    void openSerial();
    void closeSerial();
    bool serialConnected() const;
    int readSerial(char* buffer, int count);
    int writeSerial(const char* buffer, int count);
    void discardSerialInput();
    void openNetwork();
    // How long writing count bytes may take: the per-byte and the constant time-out together.
    int writeTimeoutMs(int count) const
    {
        return writeTimeoutPerByteMs_ * count + writeTimeoutConstantMs_;
    }
    [[noreturn]] void failNetwork(const QString& failure);
    // Raises EComPort after a failure in use: the port named, the cause given.
    [[noreturn]] void raise(const QString& failure, const QString& named, const QString& detail);
#ifdef Q_OS_WIN
    // Takes up to count bytes that are already waiting, without waiting for more.
    int readWaiting(char* buffer, int count);
#endif
    friend class TerminalLink; // keeps link_ so that a destroyed port stops being its port

    TerminalLink* link_ = nullptr;
    std::function<void()> failureListener_;
    std::function<void()> waitHook_;
    static constexpr int WaitSliceMs = 50;

    TComPortLine serial_;
    std::unique_ptr<NetworkLine> network_; // while a network server's line is open
    QString port_ = QStringLiteral("COM1");
    QString openedDevice_; // what the last open() reached
    int readTimeoutMs_ = DefaultReadTimeoutMs;
    int writeTimeoutPerByteMs_ = DefaultWriteTimeoutPerByteMs;
    int writeTimeoutConstantMs_ = DefaultWriteTimeoutConstantMs;
};

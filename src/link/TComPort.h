// The serial port to the terminal: fixed line settings, one-shot time-outs, OS failures as
// EComPort.
#pragma once

#include <QSerialPort>
#include <QString>

class TComPort
{
public:
    static constexpr int DefaultReadTimeoutMs = 1000;
    static constexpr int DefaultWriteTimeoutPerByteMs = 1000;
    static constexpr int DefaultWriteTimeoutConstantMs = 100;

    TComPort();
    ~TComPort();
    TComPort(const TComPort&) = delete;
    TComPort& operator=(const TComPort&) = delete;

    // The program's name of the port ("COM1".."COM8") or a device path.
    void setPort(const QString& name) { port_ = name; }
    QString port() const { return port_; }
    // The device that the port name resolves to (see resolveDevice).
    QString device() const { return resolveDevice(port_); }

    void open(); // throws EComPort when the port is missing, busy or refuses its settings
    void close();
    bool connected() const;

    // Reads up to count bytes within the read time-out; returns how many arrived.
    int read(char* buffer, int count);
    // Writes count bytes within the write time-out; returns how many were taken.
    int write(const char* buffer, int count);

    void setReadTimeout(int ms) { readTimeoutMs_ = ms; }
    int readTimeout() const { return readTimeoutMs_; }
    void setWriteTimeouts(int perByteMs, int constantMs);

    // "COMn" opens the device the link named COMn in the start folder points to, otherwise
    // /dev/ttyS(n-1); any other name is taken as a device path.
    static QString resolveDevice(const QString& name);
    // The folder whose COMn links name the devices; fixed once at start-up.
    static void setStartFolder(const QString& folder);

private:
    [[noreturn]] void fail(const QString& action);

    QSerialPort serial_;
    QString port_ = QStringLiteral("COM1");
    int readTimeoutMs_ = DefaultReadTimeoutMs;
    int writeTimeoutPerByteMs_ = DefaultWriteTimeoutPerByteMs;
    int writeTimeoutConstantMs_ = DefaultWriteTimeoutConstantMs;
};

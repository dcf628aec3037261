// Debian's ser2net, started for a test in front of a simulated terminal's pseudo-terminal on a
// free port of 127.0.0.1, stopped with the test.
#pragma once

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <signal.h>

class Ser2net
{
public:
    // How the server takes connections: COM-PORT-OPTION over Telnet, plain TCP, or Telnet that
    // refuses the option.
    enum class Accepter { Rfc2217, Socket, Telnet };
    quint16 port = 0;

    static QString program()
    {
        return QStandardPaths::findExecutable(
            QStringLiteral("ser2net"),
            {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/sbin")});
    }
    // A port nothing listens on now (the system's choice, given back at once).
    static quint16 freePort()
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        return server.serverPort();
    }

    ~Ser2net() { stop(); }

    // One connection to the device (the server refuses a second connection block's client while
    // another holds the same device), with the server's fastest settings (no waiting for a gap,
    // no Nagle), as the manual advises. On a free port, or on the given one (a restart).
    bool start(const QString& device, Accepter accepter, QString& why, quint16 onPort = 0)
    {
        stop();
        port = onPort ? onPort : freePort();
        static const char* const kinds[] = {"telnet(rfc2217),tcp(nodelay)", "tcp(nodelay)",
                                            "telnet,tcp(nodelay)"};
        const QString config = QStringLiteral("connection: &terminal\n  accepter: %1,127.0.0.1,%2\n"
                                              "  connector: serialdev,%3,19200e81,local\n"
                                              "  options:\n    chardelay: false\n")
                                   .arg(QLatin1String(kinds[static_cast<int>(accepter)]))
                                   .arg(port)
                                   .arg(device);
        QFile file(dir_.filePath(QStringLiteral("ser2net.yaml")));
        if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0) {
            why = file.errorString();
            return false;
        }
        file.close();
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(program(), {QStringLiteral("-n"), QStringLiteral("-u"), QStringLiteral("-c"),
                                   file.fileName(), QStringLiteral("-P"),
                                   dir_.filePath(QStringLiteral("ser2net.pid"))});
        if (!process_.waitForStarted(10000)) {
            why = process_.errorString();
            return false;
        }
        // Listening, as the system's table of sockets says: a connection to find out would open
        // the device, and the server holds it a moment after such a connection has closed.
        for (int attempt = 0; attempt < 400; ++attempt) {
            if (listening(port)) return true;
            if (process_.state() != QProcess::Running) break;
            QThread::msleep(25);
        }
        why = QStringLiteral("ser2net did not listen: ") + QString::fromUtf8(process_.readAll());
        return false;
    }
    qint64 pid() const { return process_.processId(); }
    // From any thread: the server gone at once, as when its machine loses power.
    static void kill(qint64 pid) { ::kill(static_cast<pid_t>(pid), SIGKILL); }
    void stop()
    {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(10000)) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }
    void waitGone() { process_.waitForFinished(10000); }

private:
    static bool listening(quint16 port)
    {
        QFile table(QStringLiteral("/proc/net/tcp"));
        if (!table.open(QIODevice::ReadOnly)) return false;
        // "0100007F:1F90 00000000:0000 0A": 127.0.0.1, the port in hex, state LISTEN.
        const QByteArray local =
            QByteArray("0100007F:") + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
        for (const QByteArray& line : table.readAll().split('\n')) {
            const QList<QByteArray> columns = line.simplified().split(' ');
            if (columns.size() > 3 && columns[1] == local && columns[3] == "0A") return true;
        }
        return false;
    }

    QTemporaryDir dir_;
    QProcess process_;
};

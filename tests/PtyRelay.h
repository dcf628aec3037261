// A raw TCP server of the test's own on a free port of 127.0.0.1 in front of a pseudo-terminal:
// bytes pass both ways, and the test may slip in bytes of its own toward the client. A byte
// slipped in has reached the client's system when inject() returns.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include "LoopbackListener.h"

class PtyRelay
{
public:
    quint16 port = 0;

    explicit PtyRelay(const QString& device)
    {
        device_ = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        termios raw{};
        if (device_ >= 0 && ::tcgetattr(device_, &raw) == 0) {
            ::cfmakeraw(&raw);
            ::tcsetattr(device_, TCSANOW, &raw);
        }
        listener_ = listenOnLoopback(port);
        thread_ = std::thread([this] { relay(); });
    }
    ~PtyRelay()
    {
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        if (const int client = client_.load(); client >= 0) ::shutdown(client, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
        if (device_ >= 0) ::close(device_);
    }
    PtyRelay(const PtyRelay&) = delete;
    PtyRelay& operator=(const PtyRelay&) = delete;

    // Sends bytes to the connected client as if the terminal had sent them, and returns once the
    // client's system has taken them all in; false when no client is or it did not. More than
    // the client's receive buffer never all goes in: some tens of kilobytes at most.
    bool inject(const QByteArray& bytes)
    {
        const int client = client_.load();
        if (client < 0 || ::send(client, bytes.constData(), static_cast<size_t>(bytes.size()),
                                 MSG_NOSIGNAL) != bytes.size())
            return false;
        // Nothing left in the system's queue, neither unsent nor unacknowledged.
        for (int waited = 0; waited < 10000; waited += 10) {
            int queued = 0;
            if (::ioctl(client, SIOCOUTQ, &queued) != 0) return false;
            if (queued == 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // The bytes the client's system holds for it that the client has not taken in (from the
    // system's table of TCP connections); -1 when the connection is not found.
    int unreadByClient() const
    {
        QFile table(QStringLiteral("/proc/net/tcp"));
        if (!table.open(QIODevice::ReadOnly)) return -1;
        const QString local = QStringLiteral(":%1").arg(clientPort_.load(), 4, 16, QChar(u'0'));
        const QString remote = QStringLiteral(":%1").arg(port, 4, 16, QChar(u'0'));
        for (const QByteArray& line : table.readAll().split('\n')) {
            const QStringList fields = QString::fromLatin1(line).split(u' ', Qt::SkipEmptyParts);
            if (fields.size() < 5 || !fields[1].toUpper().endsWith(local.toUpper()) ||
                !fields[2].toUpper().endsWith(remote.toUpper()))
                continue;
            return fields[4].section(u':', 1).toInt(nullptr, 16);
        }
        return -1;
    }

private:
    void relay()
    {
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        const int client = ::accept(listener_, reinterpret_cast<sockaddr*>(&peer), &length);
        if (client < 0) return;
        clientPort_ = ntohs(peer.sin_port);
        client_ = client;
        pollfd both[2] = {{client, POLLIN, 0}, {device_, POLLIN, 0}};
        char buffer[512];
        while (!stopping_) {
            if (::poll(both, 2, 100) < 0) break;
            if (both[0].revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0 || ::write(device_, buffer, static_cast<size_t>(n)) != n) break;
            }
            if (both[1].revents & POLLIN) {
                const ssize_t n = ::read(device_, buffer, sizeof buffer);
                if (n <= 0 || ::send(client, buffer, static_cast<size_t>(n), MSG_NOSIGNAL) != n)
                    break;
            }
        }
        client_ = -1;
        ::close(client);
    }

    int device_ = -1;
    int listener_ = -1;
    std::atomic<int> client_{-1};
    std::atomic<int> clientPort_{0};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

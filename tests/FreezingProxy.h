// A TCP proxy on 127.0.0.1 in front of a PostgreSQL server's Unix socket that can freeze: its
// connections stay open and nothing more passes either way, as over a network path that stopped
// carrying packets. Frozen from the start, it is a server that accepts and never answers.
#pragma once

#include <QString>

#include "LoopbackListener.h"
#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

class FreezingProxy
{
public:
    // `socketPath`: the server's socket file (FOLDER/.s.PGSQL.5432).
    explicit FreezingProxy(QString socketPath) : target_(std::move(socketPath))
    {
        listener_ = listenOnLoopback(port_, 16);
        if (port_ == 0) return;
        thread_ = std::thread([this] { run(); });
    }
    ~FreezingProxy()
    {
        stopping_ = true;
        if (thread_.joinable()) thread_.join();
        for (const int fd : fds_)
            ::close(fd);
        ::close(listener_);
    }
    FreezingProxy(const FreezingProxy&) = delete;
    FreezingProxy& operator=(const FreezingProxy&) = delete;

    quint16 port() const { return port_; }
    void freeze(bool frozen) { frozen_ = frozen; }

private:
    int connectTarget() const
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = target_.toLocal8Bit();
        if (path.size() >= qsizetype(sizeof address.sun_path)) return -1;
        std::copy(path.begin(), path.end(), address.sun_path);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }
    // One thread for every connection: pairs (client, server) pumped while not frozen.
    void run()
    {
        std::vector<std::pair<int, int>> pairs;
        while (!stopping_) {
            std::vector<pollfd> polled{{listener_, POLLIN, 0}};
            if (!frozen_)
                for (const auto& [a, b] : pairs) {
                    polled.push_back({a, POLLIN, 0});
                    polled.push_back({b, POLLIN, 0});
                }
            if (::poll(polled.data(), polled.size(), 20) <= 0) continue;
            if (polled[0].revents & POLLIN) {
                const int client = ::accept(listener_, nullptr, nullptr);
                // Frozen, a new connection is taken and never answered.
                const int server = frozen_ ? -1 : connectTarget();
                fds_.push_back(client);
                if (server >= 0) {
                    fds_.push_back(server);
                    pairs.emplace_back(client, server);
                }
            }
            std::vector<bool> ended(pairs.size(), false);
            for (std::size_t i = 1; i < polled.size(); ++i) {
                if (!(polled[i].revents & (POLLIN | POLLHUP))) continue;
                const auto& pair = pairs[(i - 1) / 2];
                const int from = polled[i].fd;
                const int to = from == pair.first ? pair.second : pair.first;
                char buffer[8192];
                const ssize_t n = ::read(from, buffer, sizeof buffer);
                if (n > 0)
                    (void)::write(to, buffer, std::size_t(n));
                else
                    ended[(i - 1) / 2] = true;
            }
            // A side that closed ends its pair; both sockets stay open until the proxy goes.
            for (std::size_t i = ended.size(); i-- > 0;)
                if (ended[i]) pairs.erase(pairs.begin() + std::ptrdiff_t(i));
        }
    }

    QString target_;
    int listener_ = -1;
    quint16 port_ = 0;
    std::atomic<bool> frozen_{false};
    std::atomic<bool> stopping_{false};
    std::vector<int> fds_;
    std::thread thread_;
};

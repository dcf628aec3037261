// A hard time limit on a shared register's statements: libpq has no client-side time-out of its
// own, and a server behind a frozen network path, or one that accepts and never answers, would
// hold the program for ever. When a call outlives its limit the watchdog shuts the connection's
// socket down, so the waiting call fails at once and the caller treats the register as out of
// reach.
#pragma once

#include <QSqlDatabase>
#include <QtGlobal>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace siteregister
{

// The socket under a PostgreSQL connection, or -1 when it has none (another driver, not open).
qintptr connectionSocket(const QSqlDatabase& db);

class ConnectionWatchdog
{
public:
    ConnectionWatchdog();
    ~ConnectionWatchdog();
    ConnectionWatchdog(const ConnectionWatchdog&) = delete;
    ConnectionWatchdog& operator=(const ConnectionWatchdog&) = delete;

    // From now until disarm(), the socket is shut down once `ms` have passed.
    void arm(qintptr socket, int ms);
    void disarm();
    // Whether the socket was shut down since the last arm().
    bool fired() const;

    // Armed for its life.
    class Armed
    {
    public:
        Armed(ConnectionWatchdog* dog, qintptr socket, int ms) : dog_(socket >= 0 ? dog : nullptr)
        {
            if (dog_) dog_->arm(socket, ms);
        }
        ~Armed()
        {
            if (dog_) dog_->disarm();
        }
        Armed(const Armed&) = delete;
        Armed& operator=(const Armed&) = delete;

    private:
        ConnectionWatchdog* dog_;
    };

private:
    void watch();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    qintptr socket_ = -1;
    std::chrono::steady_clock::time_point due_;
    bool armed_ = false;
    bool fired_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace siteregister

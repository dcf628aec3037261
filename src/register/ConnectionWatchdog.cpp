#include "register/ConnectionWatchdog.h"

#include <QSqlDriver>
#include <QVariant>

#ifdef Q_OS_WIN
#include <windows.h>
#include <winsock2.h>
#else
#include <dlfcn.h>
#include <sys/socket.h>
#endif

namespace siteregister
{
namespace
{

using SocketOf = int (*)(const void*);

// libpq's PQsocket, from the copy the PostgreSQL driver has already loaded: the program links no
// libpq of its own, and a second copy would not know the driver's connections.
SocketOf socketFunction()
{
    static const SocketOf found = []() -> SocketOf {
#ifdef Q_OS_WIN
        HMODULE library = GetModuleHandleW(L"libpq.dll");
        if (!library) return nullptr;
        return reinterpret_cast<SocketOf>(
            reinterpret_cast<void*>(GetProcAddress(library, "PQsocket")));
#else
        void* library = dlopen("libpq.so.5", RTLD_NOW | RTLD_NOLOAD);
        if (!library) return nullptr;
        return reinterpret_cast<SocketOf>(dlsym(library, "PQsocket"));
#endif
    }();
    return found;
}

void shutDown(qintptr socket)
{
#ifdef Q_OS_WIN
    ::shutdown(static_cast<SOCKET>(socket), SD_BOTH);
#else
    ::shutdown(static_cast<int>(socket), SHUT_RDWR);
#endif
}

} // namespace

qintptr connectionSocket(const QSqlDatabase& db)
{
    if (!db.isOpen() || !db.driver()) return -1;
    const QVariant handle = db.driver()->handle();
    // libpq's PGconn is its struct pg_conn, and Qt names the type by the struct.
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return -1;
    const void* connection = *static_cast<void* const*>(handle.constData());
    const SocketOf socketOf = socketFunction();
    if (!connection || !socketOf) return -1;
    return socketOf(connection);
}

ConnectionWatchdog::ConnectionWatchdog() : thread_([this] { watch(); }) {}

ConnectionWatchdog::~ConnectionWatchdog()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void ConnectionWatchdog::arm(qintptr socket, int ms)
{
    {
        const std::lock_guard lock(mutex_);
        socket_ = socket;
        due_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        armed_ = true;
        fired_ = false;
    }
    changed_.notify_all();
}

void ConnectionWatchdog::disarm()
{
    {
        const std::lock_guard lock(mutex_);
        armed_ = false;
    }
    changed_.notify_all();
}

bool ConnectionWatchdog::fired() const
{
    const std::lock_guard lock(mutex_);
    return fired_;
}

void ConnectionWatchdog::watch()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!armed_) {
            changed_.wait(lock);
            continue;
        }
        if (changed_.wait_until(lock, due_) == std::cv_status::timeout && armed_ &&
            std::chrono::steady_clock::now() >= due_) {
            shutDown(socket_);
            fired_ = true;
            armed_ = false;
        }
    }
}

} // namespace siteregister

#include "link/NetworkLine.h"

#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <iterator>
#include <mutex>
#include <thread>

#include "base/Messages.h"

namespace
{

constexpr int NetworkWaitSliceMs = 50;
// The name's lookup has no time-out of its own we could set: past this the open gives up on it.
constexpr int LookupLimitMs = 30000;

// A connection made on a thread of its own, so that a window waiting for it keeps painting (a
// socket's connect cannot be waited for in slices); the socket is handed to the opening thread.
struct Connecting {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool abandoned = false;
    std::unique_ptr<QTcpSocket> socket;
    QAbstractSocket::SocketError error = QAbstractSocket::UnknownSocketError;
    QString errorText;
};

void connectApart(const std::shared_ptr<Connecting>& state, const NetworkAddress& address,
                  QThread* opener)
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(address.host, address.port);
    const bool made = socket->waitForConnected(NetworkLine::ConnectTimeoutMs);
    const std::lock_guard lock(state->mutex);
    if (made && !state->abandoned) {
        // Frames of a few bytes each: sent at once, not held back to be joined (Nagle).
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        socket->moveToThread(opener);
        state->socket = std::move(socket);
    } else {
        state->error = socket->error();
        state->errorText = socket->errorString();
        socket.reset();
    }
    state->done = true;
    state->finished.notify_all();
}

QString connectFailure(const NetworkAddress& address, QAbstractSocket::SocketError error,
                       const QString& errorText)
{
    switch (error) {
    case QAbstractSocket::HostNotFoundError:
        return texts::NetworkHostUnknown.arg(address.host);
    case QAbstractSocket::ConnectionRefusedError:
        return texts::NetworkRefused.arg(address.hostAndPort());
    case QAbstractSocket::SocketTimeoutError:
        return texts::NetworkNoAnswer.arg(address.hostAndPort());
    default:
        return texts::NetworkOtherFailure.arg(address.hostAndPort(), errorText);
    }
}

// "SET-PARITY 1": the command as RFC 2217 names it and the value the server gave.
QString answerText(const rfc2217::LineSetting& asked, const QByteArray& value)
{
    quint32 number = 0;
    for (const char byte : value)
        number = (number << 8) | static_cast<unsigned char>(byte);
    return QStringLiteral("%1 %2").arg(QLatin1String(asked.name)).arg(number);
}

} // namespace

NetworkLine::NetworkLine(NetworkAddress address) : address_(std::move(address)) {}

NetworkLine::~NetworkLine()
{
    close();
}

std::optional<QString> NetworkLine::open(const std::function<void()>& waitHook)
{
    close();
    auto state = std::make_shared<Connecting>();
    std::thread(connectApart, state, address_, QThread::currentThread()).detach();
    const QDeadlineTimer giveUp(LookupLimitMs + ConnectTimeoutMs);
    {
        std::unique_lock lock(state->mutex);
        while (!state->done) {
            state->finished.wait_for(lock, std::chrono::milliseconds(NetworkWaitSliceMs));
            if (state->done) break;
            if (giveUp.hasExpired()) {
                state->abandoned = true;
                return texts::NetworkNoAnswer.arg(address_.hostAndPort());
            }
            if (waitHook) {
                lock.unlock();
                waitHook();
                lock.lock();
            }
        }
        if (!state->socket) return connectFailure(address_, state->error, state->errorText);
        socket_ = std::move(state->socket);
    }
    error_.clear();
    if (address_.kind == NetworkAddress::Kind::Socket) return std::nullopt;
    if (std::optional<QString> refused = negotiate(waitHook)) {
        close();
        return refused;
    }
    return std::nullopt;
}

std::optional<QString> NetworkLine::negotiate(const std::function<void()>& waitHook)
{
    const QString server = address_.hostAndPort();
    const QString socketUrl = address_.url(NetworkAddress::Kind::Socket);
    const auto lost = [&] { return texts::NetworkOtherFailure.arg(server, error_); };
    if (!send(rfc2217::opening())) return lost();
    const QDeadlineTimer deadline(NegotiationTimeoutMs);
    while (!decoder_.comPortAccepted()) {
        if (deadline.hasExpired())
            return decoder_.heardTelnet() ? texts::NetworkOptionRefused.arg(server, socketUrl)
                                          : texts::NetworkPlainTcp.arg(server, socketUrl);
        if (!waitForMore(static_cast<int>(deadline.remainingTime()), waitHook)) return lost();
    }
    if (!*decoder_.comPortAccepted()) return texts::NetworkOptionRefused.arg(server, socketUrl);
    if (!send(rfc2217::lineSettings())) return lost();
    std::vector<rfc2217::LineSetting> waiting;
    std::ranges::copy_if(rfc2217::terminalLine(), std::back_inserter(waiting),
                         &rfc2217::LineSetting::answerRequired);
    while (!waiting.empty()) {
        for (const rfc2217::ServerCommand& answer : decoder_.commands()) {
            const auto asked = std::find_if(waiting.begin(), waiting.end(), [&](const auto& r) {
                return r.which + rfc2217::ServerAnswer == answer.which;
            });
            if (asked == waiting.end()) continue;
            if (answer.value != asked->value)
                return texts::NetworkLineRefused.arg(server, answerText(*asked, answer.value));
            waiting.erase(asked);
        }
        decoder_.commands().clear();
        if (waiting.empty()) break;
        if (deadline.hasExpired()) return texts::NetworkLineUnconfirmed.arg(server);
        if (!waitForMore(static_cast<int>(deadline.remainingTime()), waitHook)) return lost();
    }
    // Whatever came before the purge is not the terminal's answer to anything of ours.
    arrived_.clear();
    return std::nullopt;
}

void NetworkLine::close()
{
    if (socket_) {
        if (socket_->state() == QAbstractSocket::ConnectedState) {
            socket_->flush();
            if (socket_->bytesToWrite() > 0) socket_->waitForBytesWritten(ConnectTimeoutMs);
            socket_->disconnectFromHost();
            if (socket_->state() != QAbstractSocket::UnconnectedState)
                socket_->waitForDisconnected(NetworkWaitSliceMs);
        }
        socket_.reset();
    }
    arrived_.clear();
    decoder_ = {};
}

bool NetworkLine::connected() const
{
    if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState) return false;
    // The socket hears of a closed connection only when it reads: a look without waiting takes
    // in whatever came (kept for the next read) and, if the server has gone, ends the state.
    if (socket_->bytesAvailable() == 0) socket_->waitForReadyRead(0);
    return socket_->state() == QAbstractSocket::ConnectedState;
}

bool NetworkLine::takeArrived()
{
    const QByteArray raw = socket_->readAll();
    if (address_.kind == NetworkAddress::Kind::Socket) {
        arrived_ += raw;
        return true;
    }
    arrived_ += decoder_.feed(raw);
    const QByteArray answer = decoder_.answer();
    return answer.isEmpty() || send(answer);
}

bool NetworkLine::waitForMore(int ms, const std::function<void()>& waitHook)
{
    const QDeadlineTimer deadline(ms);
    while (true) {
        if (socket_->bytesAvailable() > 0) return takeArrived();
        const qint64 left = deadline.remainingTime();
        if (left <= 0) return true;
        const qint64 slice = waitHook ? std::min<qint64>(left, NetworkWaitSliceMs) : left;
        if (socket_->waitForReadyRead(static_cast<int>(slice))) continue;
        if (socket_->error() != QAbstractSocket::SocketTimeoutError) {
            error_ = socket_->errorString();
            return false;
        }
        if (slice < left) waitHook();
    }
}

int NetworkLine::read(char* buffer, int count, int timeoutMs, const std::function<void()>& waitHook)
{
    const QDeadlineTimer deadline(timeoutMs + NetworkAllowanceMs);
    while (arrived_.size() < count && error_.isEmpty()) {
        const qint64 left = deadline.remainingTime();
        if (left <= 0) break;
        waitForMore(static_cast<int>(left), waitHook);
    }
    // What came before the connection failed is read first; the failure comes with the next.
    if (arrived_.isEmpty() && !error_.isEmpty()) return -1;
    const int n = static_cast<int>(std::min<qsizetype>(count, arrived_.size()));
    std::memcpy(buffer, arrived_.constData(), static_cast<std::size_t>(n));
    arrived_.remove(0, n);
    return n;
}

int NetworkLine::write(const char* buffer, int count, int timeoutMs)
{
    if (!error_.isEmpty()) return -1;
    const QByteArrayView bytes(buffer, count);
    if (!send(address_.kind == NetworkAddress::Kind::Rfc2217 ? rfc2217::escaped(bytes)
                                                             : bytes.toByteArray(),
              timeoutMs))
        return error_.isEmpty() ? 0 : -1;
    return count;
}

bool NetworkLine::send(const QByteArray& bytes, int timeoutMs)
{
    if (socket_->state() != QAbstractSocket::ConnectedState ||
        socket_->write(bytes) != bytes.size()) {
        error_ = socket_->errorString();
        return false;
    }
    socket_->flush();
    const QDeadlineTimer deadline(timeoutMs);
    while (socket_->bytesToWrite() > 0) {
        if (deadline.hasExpired()) return false;
        if (!socket_->waitForBytesWritten(static_cast<int>(deadline.remainingTime())) &&
            socket_->error() != QAbstractSocket::SocketTimeoutError) {
            error_ = socket_->errorString();
            return false;
        }
    }
    return true;
}

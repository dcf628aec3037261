#include "link/NetworkLine.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostInfo>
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

// The name's lookup as set by setNameLookup; the system's unless a test stands in for it.
struct Lookup {
    std::mutex mutex;
    NetworkLine::NameLookup lookup;
    int limitMs = NetworkLine::LookupLimitMs;
};

Lookup& nameLookup()
{
    static Lookup lookup;
    return lookup;
}

// A connection made on a thread of its own, so that a window waiting for it keeps painting (a
// socket's connect cannot be waited for in slices); the socket is handed to the opening thread.
struct Connecting {
    std::mutex mutex;
    std::condition_variable finished;
    bool lookedUp = false;
    bool done = false;
    bool abandoned = false;
    std::unique_ptr<QTcpSocket> socket;
    QHostInfo::HostInfoError lookupError = QHostInfo::NoError;
    QAbstractSocket::SocketError error = QAbstractSocket::UnknownSocketError;
    QString errorText;
};

void connectApart(const std::shared_ptr<Connecting>& state, const NetworkAddress& address,
                  const NetworkLine::NameLookup& lookup, QThread* opener)
{
    // An event dispatcher for this thread: the socket's notifiers are made here and go with it
    // to the opener. Made without one they reach the opener's event loop half set up, and a
    // byte arriving between commands makes that loop spin at full speed on it.
    const QEventLoop dispatcherOwner;
    const QHostInfo found = lookup ? lookup(address.host) : QHostInfo::fromName(address.host);
    {
        const std::lock_guard lock(state->mutex);
        state->lookedUp = true;
        if (found.error() != QHostInfo::NoError || found.addresses().isEmpty()) {
            state->lookupError =
                found.error() == QHostInfo::NoError ? QHostInfo::HostNotFound : found.error();
            state->errorText = found.errorString();
            state->done = true;
            state->finished.notify_all();
            return;
        }
        if (state->abandoned) return;
    }
    auto socket = std::make_unique<QTcpSocket>();
    const QDeadlineTimer deadline(NetworkLine::ConnectTimeoutMs);
    bool made = false;
    for (const QHostAddress& at : found.addresses()) {
        socket->connectToHost(at, address.port);
        made = socket->waitForConnected(static_cast<int>(deadline.remainingTime()));
        if (made || deadline.hasExpired()) break;
    }
    const std::lock_guard lock(state->mutex);
    if (made && !state->abandoned) {
        // Frames of a few bytes each: sent at once, not held back to be joined (Nagle).
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // A server that sends without end fills this much and is then held back by TCP.
        socket->setReadBufferSize(NetworkLine::ReadBufferBytes);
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

QString lookupFailure(const NetworkAddress& address, QHostInfo::HostInfoError error,
                      const QString& errorText)
{
    // Only a name server's firm answer means the name does not exist; anything else is the
    // lookup that did not work, said with the system's reason.
    if (error == QHostInfo::HostNotFound) return texts::NetworkHostUnknown.arg(address.host);
    return texts::NetworkLookupFailed.arg(address.host, errorText);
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

void NetworkLine::setNameLookup(NameLookup lookup, int limitMs)
{
    Lookup& set = nameLookup();
    const std::lock_guard lock(set.mutex);
    set.lookup = std::move(lookup);
    set.limitMs = limitMs;
}

NetworkLine::~NetworkLine()
{
    close();
}

std::optional<QString> NetworkLine::open(const std::function<void()>& waitHook)
{
    close();
    auto state = std::make_shared<Connecting>();
    NameLookup lookup;
    int lookupLimitMs = LookupLimitMs;
    {
        Lookup& set = nameLookup();
        const std::lock_guard lock(set.mutex);
        lookup = set.lookup;
        lookupLimitMs = set.limitMs;
    }
    std::thread(connectApart, state, address_, lookup, QThread::currentThread()).detach();
    const QDeadlineTimer lookupGiveUp(lookupLimitMs);
    const QDeadlineTimer giveUp(lookupLimitMs + ConnectTimeoutMs);
    {
        std::unique_lock lock(state->mutex);
        while (!state->done) {
            state->finished.wait_for(lock, std::chrono::milliseconds(NetworkWaitSliceMs));
            if (state->done) break;
            if (!state->lookedUp && lookupGiveUp.hasExpired()) {
                state->abandoned = true;
                return texts::NetworkLookupNoAnswer.arg(address_.host);
            }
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
        if (state->lookupError != QHostInfo::NoError)
            return lookupFailure(address_, state->lookupError, state->errorText);
        if (!state->socket) return connectFailure(address_, state->error, state->errorText);
        socket_ = std::move(state->socket);
    }
    error_.clear();
    errorSaid_ = false;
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
    const auto lost = [&] {
        return errorSaid_ ? error_ : texts::NetworkOtherFailure.arg(server, error_);
    };
    if (!send(rfc2217::opening())) return lost();
    const QDeadlineTimer deadline(NegotiationTimeoutMs);
    while (!decoder_.comPortAccepted()) {
        // Silence is no proof of plain TCP: a Telnet server that hangs says nothing either.
        if (deadline.hasExpired())
            return decoder_.heardTelnet() ? texts::NetworkOptionRefused.arg(server, socketUrl)
                                          : texts::NetworkTelnetUnanswered.arg(server, socketUrl);
        if (!waitForMore(static_cast<int>(deadline.remainingTime()), waitHook)) return lost();
    }
    if (!*decoder_.comPortAccepted()) return texts::NetworkOptionRefused.arg(server, socketUrl);
    std::vector<rfc2217::LineSetting> waiting;
    std::ranges::copy_if(rfc2217::terminalLine(), std::back_inserter(waiting),
                         &rfc2217::LineSetting::answerRequired);
    std::vector<unsigned char> answers;
    answers.reserve(waiting.size());
    for (const rfc2217::LineSetting& setting : waiting)
        answers.push_back(static_cast<unsigned char>(setting.which + rfc2217::ServerAnswer));
    decoder_.waitFor(std::move(answers));
    if (!send(rfc2217::lineSettings())) return lost();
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
    // Nothing more is kept of what the server says in the option: it may notify without end.
    decoder_.waitFor({});
    // Whatever came before the purge is not the terminal's answer to anything of ours.
    arrived_.clear();
    return std::nullopt;
}

void NetworkLine::close()
{
    if (socket_) {
        // A line that failed has nothing left worth waiting for: a server that did not take our
        // bytes would keep the close waiting as long again.
        if (!error_.isEmpty()) socket_->abort();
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
    unasked_ = 0;
    decoder_ = {};
}

void NetworkLine::discardInput()
{
    if (!socket_ || !error_.isEmpty() || socket_->state() != QAbstractSocket::ConnectedState)
        return;
    // What the system holds beside the socket's buffer, up to the bounds: a server that keeps
    // sending fails the command here rather than being drained without end.
    takeWaiting();
    arrived_.clear();
    unasked_ = 0;
}

bool NetworkLine::takeWaiting()
{
    // Everything that has come, piece by piece, until nothing more has or the bounds are passed:
    // a server that sends without end is seen as such at the first look, however little the
    // command reads after it.
    while (true) {
        if (socket_->bytesAvailable() == 0 && !socket_->waitForReadyRead(0)) {
            if (socket_->error() == QAbstractSocket::SocketTimeoutError) return true;
            error_ = socket_->errorString();
            errorSaid_ = false;
            return false;
        }
        if (!takeArrived()) return false;
    }
}

bool NetworkLine::fail(const QString& said)
{
    error_ = said;
    errorSaid_ = true;
    arrived_.clear(); // nothing of such a server's is the terminal's answer
    return false;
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
    // At most the socket's read buffer at a time.
    const QByteArray raw = socket_->readAll();
    unasked_ += raw.size();
    if (address_.kind == NetworkAddress::Kind::Socket) {
        arrived_ += raw;
    } else {
        arrived_ += decoder_.feed(raw);
        if (decoder_.overflowed())
            return fail(texts::NetworkSubnegotiationTooLong.arg(address_.hostAndPort())
                            .arg(rfc2217::MaxSubnegotiation));
        const QByteArray answer = decoder_.answer();
        if (!answer.isEmpty() && !send(answer)) return false;
    }
    if (arrived_.size() > MaxPendingBytes || unasked_ > MaxPendingBytes)
        return fail(texts::NetworkFlood.arg(address_.hostAndPort()).arg(MaxPendingBytes));
    return true;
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
            errorSaid_ = false;
            return false;
        }
        if (slice < left) waitHook();
    }
}

int NetworkLine::read(char* buffer, int count, int timeoutMs, const std::function<void()>& waitHook)
{
    const QDeadlineTimer deadline(timeoutMs + NetworkAllowanceMs);
    // What has come meanwhile is taken in even when enough is held (with too little the wait
    // below takes it): a server that sends far more than the terminal could is seen as such
    // however quickly its bytes are read.
    if (error_.isEmpty() && arrived_.size() >= count) takeWaiting();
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
    unasked_ = 0;
    const QByteArrayView bytes(buffer, count);
    if (!send(address_.kind == NetworkAddress::Kind::Rfc2217 ? rfc2217::escaped(bytes)
                                                             : bytes.toByteArray(),
              timeoutMs))
        return -1;
    return count;
}

bool NetworkLine::send(const QByteArray& bytes, int timeoutMs)
{
    if (socket_->state() != QAbstractSocket::ConnectedState ||
        socket_->write(bytes) != bytes.size()) {
        error_ = socket_->errorString();
        errorSaid_ = false;
        return false;
    }
    socket_->flush();
    // Every send waits until its bytes have left, so nothing piles up behind a server that does
    // not read: past the time-out the line is given up.
    const QDeadlineTimer deadline(timeoutMs);
    while (socket_->bytesToWrite() > 0) {
        if (deadline.hasExpired()) return fail(texts::NetworkNotTaking.arg(address_.hostAndPort()));
        if (!socket_->waitForBytesWritten(static_cast<int>(deadline.remainingTime())) &&
            socket_->error() != QAbstractSocket::SocketTimeoutError) {
            error_ = socket_->errorString();
            errorSaid_ = false;
            return false;
        }
    }
    return true;
}

// A network serial server of our own on a free port of 127.0.0.1 that misbehaves in one chosen
// way, on a thread of its own, for one connection; stopped with the test.
#pragma once

#include <QByteArray>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "LoopbackListener.h"
#include "link/Rfc2217.h"

class HostileServer
{
public:
    enum class Behaviour {
        Silent,                // takes the connection, never says a word
        DataFlood,             // sets the line, then sends data bytes without end
        OfferFlood,            // sets the line, stops reading and offers options without end
        EndlessSubnegotiation, // takes the option, then one subnegotiation that never ends
        NotificationFlood,     // sets the line, then notifications without end
        Trickle,               // sets the line, then one data byte per interval
        NeverReads,            // takes the connection, never reads a byte
    };
    quint16 port = 0;

    explicit HostileServer(Behaviour behaviour,
                           std::chrono::milliseconds interval = std::chrono::milliseconds(200))
        : behaviour_(behaviour), interval_(interval)
    {
        listener_ = listenOnLoopback(port);
        thread_ = std::thread([this] { serve(); });
    }
    ~HostileServer()
    {
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        if (const int client = client_.load(); client >= 0) ::shutdown(client, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

private:
    bool put(int client, const QByteArray& bytes)
    {
        return ::send(client, bytes.constData(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL) ==
               bytes.size();
    }
    // Takes the option and confirms every line setting once the client has sent them all.
    bool setLine(int client)
    {
        using namespace rfc2217;
        if (!put(client, bytesOf({Iac, Do, ComPortOption}))) return false;
        QByteArray heard;
        char buffer[512];
        while (!heard.endsWith(lineSettings())) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return false;
            heard.append(buffer, n);
        }
        QByteArray answers;
        for (const LineSetting& setting : terminalLine())
            answers += command(setting.which + ServerAnswer, setting.value);
        return put(client, answers);
    }
    // The same bytes again and again until the client goes or the test ends.
    void repeat(int client, const QByteArray& unit)
    {
        QByteArray chunk;
        while (chunk.size() < 65536)
            chunk += unit;
        while (!stopping_ && put(client, chunk)) {
        }
    }
    // Reads and drops what the client sends until it goes or the test ends.
    void hold(int client)
    {
        char buffer[512];
        while (!stopping_ && ::recv(client, buffer, sizeof buffer, 0) > 0) {
        }
    }
    void serve()
    {
        using namespace rfc2217;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        client_ = client;
        switch (behaviour_) {
        case Behaviour::Silent:
            hold(client);
            break;
        case Behaviour::NeverReads:
            holdUnread(client);
            break;
        case Behaviour::DataFlood:
            if (setLine(client)) repeat(client, QByteArray("x"));
            break;
        case Behaviour::OfferFlood:
            if (setLine(client)) {
                QByteArray offers;
                for (int option = 0; option < 256; ++option)
                    offers += bytesOf({Iac, Will, static_cast<unsigned char>(option), Iac, Do,
                                       static_cast<unsigned char>(option)});
                repeat(client, offers);
            }
            break;
        case Behaviour::EndlessSubnegotiation:
            if (put(client, bytesOf({Iac, Do, ComPortOption, Iac, Sb, ComPortOption})))
                repeat(client, QByteArray("s"));
            break;
        case Behaviour::NotificationFlood:
            // NOTIFY-MODEMSTATE, again and again.
            if (setLine(client)) repeat(client, command(7 + ServerAnswer, bytesOf({0x30})));
            break;
        case Behaviour::Trickle:
            if (setLine(client))
                while (!stopping_ && put(client, QByteArray("*")))
                    std::this_thread::sleep_for(interval_);
            break;
        }
        client_ = -1;
        ::close(client);
    }
    // Waits for the client to go without reading what it sends (a peek at nothing notices).
    void holdUnread(int client)
    {
        while (!stopping_) {
            char byte = 0;
            const ssize_t n = ::recv(client, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
            if (n == 0) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    Behaviour behaviour_;
    std::chrono::milliseconds interval_;
    int listener_ = -1;
    std::atomic<int> client_{-1};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

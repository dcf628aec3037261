// A listening TCP socket on a free port of 127.0.0.1, for the servers of our own the tests put
// in front of the program.
#pragma once

#include <QtGlobal>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

// The socket, listening, with its port in `port`; the port stays 0 when the system gave none.
inline int listenOnLoopback(quint16& port, int backlog = 1)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    auto* any = reinterpret_cast<sockaddr*>(&address);
    if (::bind(listener, any, length) == 0 && ::listen(listener, backlog) == 0 &&
        ::getsockname(listener, any, &length) == 0)
        port = ntohs(address.sin_port);
    return listener;
}

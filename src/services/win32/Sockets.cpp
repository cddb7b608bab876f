#include "services/Sockets.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstring>

namespace Plinx::Net {
namespace {

SOCKET native(Socket socket) {
    return static_cast<SOCKET>(socket);
}

Wait waitFor(Socket socket, int milliseconds, bool forWriting) {
    fd_set ready;
    fd_set failed;
    FD_ZERO(&ready);
    FD_ZERO(&failed);
    FD_SET(native(socket), &ready);
    FD_SET(native(socket), &failed);
    timeval limit{milliseconds / 1000, (milliseconds % 1000) * 1000};
    const int count = select(0, forWriting ? nullptr : &ready, forWriting ? &ready : nullptr, &failed, &limit);
    if (count < 0 || FD_ISSET(native(socket), &failed))
        return Wait::kFailed;
    return count == 0 ? Wait::kTimedOut : Wait::kReady;
}

}  // namespace

bool acquire() {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

void release() {
    WSACleanup();
}

std::optional<Address> resolve(const char* host) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0 || !found)
        return std::nullopt;
    Address address;
    std::memcpy(address.data(), &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, address.size());
    freeaddrinfo(found);
    return address;
}

Socket openStream() {
    const SOCKET socket = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    return socket == INVALID_SOCKET ? kNoSocket : static_cast<Socket>(socket);
}

bool beginConnect(Socket socket, const Address& address, uint16_t port) {
    u_long nonBlocking = 1;
    if (ioctlsocket(native(socket), FIONBIO, &nonBlocking) != 0)
        return false;
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    std::memcpy(&target.sin_addr, address.data(), address.size());
    if (connect(native(socket), reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0)
        return true;
    return WSAGetLastError() == WSAEWOULDBLOCK;
}

Wait waitConnected(Socket socket, int milliseconds) {
    const Wait wait = waitFor(socket, milliseconds, true);
    if (wait != Wait::kReady)
        return wait;
    u_long blocking = 0;
    return ioctlsocket(native(socket), FIONBIO, &blocking) == 0 ? Wait::kReady : Wait::kFailed;
}

Wait waitReadable(Socket socket, int milliseconds) {
    return waitFor(socket, milliseconds, false);
}

bool sendAll(Socket socket, const char* data, int size) {
    while (size > 0) {
        const int sent = send(native(socket), data, size, 0);
        if (sent <= 0)
            return false;
        data += sent;
        size -= sent;
    }
    return true;
}

int receive(Socket socket, char* data, int size) {
    const int received = recv(native(socket), data, size, 0);
    return received < 0 ? -1 : received;
}

void shutdownBoth(Socket socket) {
    shutdown(native(socket), SD_BOTH);
}

void close(Socket socket) {
    closesocket(native(socket));
}

}  // namespace Plinx::Net

// The socket calls of the installer download on POSIX sockets, so that the native build fetches from a real server.

#include "services/Sockets.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Plinx::Net {
namespace {

int native(Socket socket) {
    return static_cast<int>(socket);
}

Wait waitFor(Socket socket, int milliseconds, short events) {
    pollfd entry{native(socket), events, 0};
    const int count = poll(&entry, 1, milliseconds);
    if (count < 0)
        return Wait::kFailed;
    if (count == 0)
        return Wait::kTimedOut;
    // A hang-up alone still counts as ready, so the read or write that follows has to find out.
    return (entry.revents & (POLLERR | POLLNVAL)) ? Wait::kFailed : Wait::kReady;
}

bool setBlocking(Socket socket, bool blocking) {
    // The other status flags are read first and written back, so only O_NONBLOCK changes.
    const int flags = fcntl(native(socket), F_GETFL);
    return flags >= 0 && fcntl(native(socket), F_SETFL, blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK) == 0;
}

}  // namespace

// POSIX sockets need no start-up or clean-up, so acquire and release have nothing to do.
bool acquire() {
    return true;
}

void release() {}

std::optional<Address> resolve(const char* host) {
    addrinfo hints{};
    // Restricts the answer to IPv4, which the cast to sockaddr_in below depends on. Of several
    // addresses the first is taken.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0 || !found)
        return std::nullopt;
    Address address;
    std::memcpy(address.data(), &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, address.size());
    freeaddrinfo(found);
    return address;
}

Socket openStream() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    return socket < 0 ? kNoSocket : static_cast<Socket>(socket);
}

// Starts to connect without waiting. True means connected or still under way, so waitConnected has
// to follow: it learns the outcome and makes the socket blocking again.
bool beginConnect(Socket socket, const Address& address, uint16_t port) {
    if (!setBlocking(socket, false))
        return false;
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    std::memcpy(&target.sin_addr, address.data(), address.size());
    return connect(native(socket), reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0 ||
           errno == EINPROGRESS;
}

Wait waitConnected(Socket socket, int milliseconds) {
    const Wait wait = waitFor(socket, milliseconds, POLLOUT);
    if (wait != Wait::kReady)
        return wait;
    // Writable only says that the attempt is over; SO_ERROR says whether it succeeded.
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(native(socket), SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
        return Wait::kFailed;
    // Undoes the non-blocking mode of beginConnect, since sendAll would take a full send buffer
    // for a failure.
    return setBlocking(socket, true) ? Wait::kReady : Wait::kFailed;
}

Wait waitReadable(Socket socket, int milliseconds) {
    return waitFor(socket, milliseconds, POLLIN);
}

bool sendAll(Socket socket, const char* data, int size) {
    // One call may take only a part: if 600 of 1000 bytes go out, the next round sends the other
    // 400. A size of 0 succeeds without a call.
    while (size > 0) {
        // Without MSG_NOSIGNAL, sending to a peer that has closed would raise SIGPIPE, which ends
        // the process by default.
        const ssize_t sent = send(native(socket), data, static_cast<size_t>(size), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= static_cast<int>(sent);
    }
    return true;
}

// For a size above 0, an answer of 0 means that the peer has finished sending; -1 is an error.
int receive(Socket socket, char* data, int size) {
    const ssize_t received = recv(native(socket), data, static_cast<size_t>(size), 0);
    return received < 0 ? -1 : static_cast<int>(received);
}

// Ends the traffic both ways but keeps the descriptor, so close must still follow.
void shutdownBoth(Socket socket) {
    shutdown(native(socket), SHUT_RDWR);
}

void close(Socket socket) {
    ::close(native(socket));
}

}  // namespace Plinx::Net

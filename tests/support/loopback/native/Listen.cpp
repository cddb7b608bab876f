/*
 * Implements the two LoopbackSockets calls with POSIX sockets, bound to the loopback address so
 * that other machines can't connect, and reports failure as kNoSocket.
 */
#include "support/loopback/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace LoopbackSockets {

Plinx::Net::Socket listen(int& port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket, 8) != 0 || getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return Plinx::Net::kNoSocket;
    // The address was bound with port 0, which lets the system pick a free one; getsockname has
    // since written the chosen port into it, in network byte order.
    port = ntohs(address.sin_port);
    return static_cast<Plinx::Net::Socket>(socket);
}

Plinx::Net::Socket accept(Plinx::Net::Socket listener) {
    const int socket = ::accept(static_cast<int>(listener), nullptr, nullptr);
    return socket < 0 ? Plinx::Net::kNoSocket : static_cast<Plinx::Net::Socket>(socket);
}

}  // namespace LoopbackSockets

#pragma once

#include "services/Sockets.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A web server on 127.0.0.1 that answers every request with the bytes it is told, whatever they are. It serves one
/// connection at a time. Any thread may call.
class LoopbackServer {
public:
    struct Reply {
        std::string bytes;
        /// After the bytes, the connection is held open until the server is released or destroyed.
        bool stall = false;
        /// While stalled, one more byte of this every 100 ms: a server that is slow but never quite silent.
        char trickle = 0;
    };

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return listenPort; }
    /// Requests whose path starts with `pathPrefix` get this reply; the first matching route wins. Others get 404.
    void serve(const std::string& pathPrefix, Reply reply);
    /// Ends every stall.
    void release() { released = true; }
    /// What came in, each request whole.
    std::vector<std::string> requests() const;

    /// A reply with the status line, the headers given (each ending in CR LF) and the body; with a Content-Length
    /// unless `headers` speaks of the length itself.
    static std::string reply(int status, const std::string& body, const std::string& headers = "");

private:
    struct Route {
        std::string prefix;
        Reply reply;
    };

    void run();
    void answer(Plinx::Net::Socket connection);

    int listenPort = 0;
    Plinx::Net::Socket listener = Plinx::Net::kNoSocket;
    std::atomic<bool> stopping{false};
    std::atomic<bool> released{false};
    mutable std::mutex lock;
    std::vector<Route> routes;
    std::vector<std::string> received;
    std::thread thread;
};

namespace LoopbackSockets {

/// A listening socket on 127.0.0.1 at a free port.
Plinx::Net::Socket listen(int& port);
/// A waiting connection; call when the listener is readable.
Plinx::Net::Socket accept(Plinx::Net::Socket listener);

}  // namespace LoopbackSockets

/*
 * Runs one background thread that accepts a connection, reads up to the blank line that ends the
 * request headers, sends the reply of the first matching route and closes. Since that thread sees
 * each connection through to its end, a stalled reply keeps later clients waiting until release or
 * destruction. Routes and received requests are shared with the callers under the lock, while the
 * two stop flags are atomic so that the polling loops can watch them without it.
 */
#include "support/loopback/LoopbackServer.h"

#include <chrono>
#include <stdexcept>

namespace Net = Plinx::Net;

LoopbackServer::LoopbackServer() {
    Net::acquire();
    listener = LoopbackSockets::listen(listenPort);
    if (listener == Net::kNoSocket)
        throw std::runtime_error("no socket to listen on");
    // Started last, because run uses the listener at once.
    thread = std::thread([this] { run(); });
}

LoopbackServer::~LoopbackServer() {
    // Both flags are needed before the join: stopping ends the accept and read loops, released
    // ends a stall. The listener is closed only after the join, as the thread polls it until then.
    stopping = true;
    released = true;
    thread.join();
    Net::close(listener);
    Net::release();
}

void LoopbackServer::serve(const std::string& pathPrefix, Reply reply) {
    const std::lock_guard held(lock);
    routes.push_back({pathPrefix, std::move(reply)});
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::lock_guard held(lock);
    return received;
}

std::string LoopbackServer::reply(int status, const std::string& body, const std::string& headers) {
    std::string text = "HTTP/1.1 " + std::to_string(status) + " Whatever\r\n" + headers;
    if (headers.find("Content-Length") == std::string::npos && headers.find("Transfer-Encoding") == std::string::npos)
        text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return text + "Connection: close\r\n\r\n" + body;
}

void LoopbackServer::run() {
    while (!stopping) {
        if (Net::waitReadable(listener, 20) != Net::Wait::kReady)
            continue;
        const Net::Socket connection = LoopbackSockets::accept(listener);
        if (connection == Net::kNoSocket)
            continue;
        answer(connection);
        Net::close(connection);
    }
}

void LoopbackServer::answer(Net::Socket connection) {
    std::string request;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (request.find("\r\n\r\n") == std::string::npos && !stopping && std::chrono::steady_clock::now() < deadline) {
        if (Net::waitReadable(connection, 20) != Net::Wait::kReady)
            continue;
        char buffer[1024];
        const int got = Net::receive(connection, buffer, sizeof buffer);
        if (got <= 0)
            return;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    const std::size_t pathStart = request.find(' ') + 1;
    // For "GET /a HTTP/1.1" pathStart is 4 and the next space is at 6, which leaves the two
    // characters "/a".
    const std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
    Reply chosen{LoopbackServer::reply(404, "not here"), false};
    {
        // The lock covers only the record and the look-up. The reply is copied, so that serve and
        // requests aren't blocked during a long stall.
        const std::lock_guard held(lock);
        received.push_back(request);
        for (const Route& route : routes)
            if (path.starts_with(route.prefix)) {
                chosen = route.reply;
                break;
            }
    }
    if (!chosen.bytes.empty())
        Net::sendAll(connection, chosen.bytes.data(), static_cast<int>(chosen.bytes.size()));
    // The counter runs 0, 10, ... 90 and back to 0, so a trickle byte goes out on every tenth
    // pass. A failed send means that the client has gone, and ends the stall.
    for (int waited = 0; chosen.stall && !released; waited = (waited + 10) % 100) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (chosen.trickle && waited == 0 && !Net::sendAll(connection, &chosen.trickle, 1))
            break;
    }
    Net::shutdownBoth(connection);
}

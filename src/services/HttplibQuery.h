#pragma once

// The query on the client library. Only the one file of each build that includes the library includes this, after
// it: the definitions are not inline.

#include "services/HttpQuery.h"
#include "services/Sockets.h"

#include <atomic>
#include <mutex>

namespace Plinx {

struct HttpQuery::Client {
    std::mutex lock;  ///< guards `active`
    std::atomic<bool> cancelled{false};
    httplib::Client* active = nullptr;
};

HttpQuery::HttpQuery() : client(std::make_unique<Client>()) {}

HttpQuery::~HttpQuery() = default;

void HttpQuery::cancel() {
    const std::lock_guard held(client->lock);
    client->cancelled = true;
    if (client->active)
        client->active->stop();
}

std::optional<HttpReply> HttpQuery::get(const std::string& host, int port, const std::string& path,
                                        const std::string& userAgent) {
    if (!Net::acquire())
        return std::nullopt;
    struct Release {
        ~Release() { Net::release(); }
    } release;
    httplib::Client http(host, port);
    http.set_connection_timeout(kTimeoutSeconds, 0);
    http.set_read_timeout(kTimeoutSeconds, 0);
    http.set_write_timeout(kTimeoutSeconds, 0);
    http.set_follow_location(false);
    http.set_keep_alive(false);
    {
        const std::lock_guard held(client->lock);
        if (client->cancelled)
            return std::nullopt;
        client->active = &http;
    }
    HttpReply reply;
    const httplib::Headers headers{{"User-Agent", userAgent}};
    const httplib::Result result = http.Get(path, headers, [&](const char* data, std::size_t size) {
        // A server that keeps sending, however slowly, is left as soon as the query is cancelled.
        if (client->cancelled || reply.body.size() + size > kMaxBodySize)
            return false;
        reply.body.append(data, size);
        return true;
    });
    {
        const std::lock_guard held(client->lock);
        client->active = nullptr;
        if (client->cancelled || !result)
            return std::nullopt;
    }
    reply.status = result->status;
    return reply;
}

}  // namespace Plinx

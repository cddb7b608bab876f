#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Plinx {

struct HttpReply {
    int status = 0;
    std::string body;
};

/// One HTTP GET at a time, which another thread may cancel. The client library speaks HTTP/1.1.
class HttpQuery {
public:
    /// Neither connecting nor any wait for the server's next bytes takes longer.
    static constexpr int kTimeoutSeconds = 3;
    /// A longer body fails the query.
    static constexpr std::size_t kMaxBodySize = 64 * 1024;

    HttpQuery();
    ~HttpQuery();
    HttpQuery(const HttpQuery&) = delete;
    HttpQuery& operator=(const HttpQuery&) = delete;

    /// [worker] None when there is no reply, it is too long or the query was cancelled.
    std::optional<HttpReply> get(const std::string& host, int port, const std::string& path,
                                 const std::string& userAgent);
    /// [any] Every later query fails, and the one in progress is woken where the system allows (not under Wine); at
    /// the latest it ends with its time-out.
    void cancel();

private:
    struct Client;
    std::unique_ptr<Client> client;
};

}  // namespace Plinx

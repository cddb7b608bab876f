#include "services/CSimpleHTTPDownloader.h"

#include "CORE/Files.h"
#include "CORE/Paths.h"
#include "CORE/StreamFile.h"
#include "CORE/StringComparison.h"
#include "CORE/ThreadEvent.h"

#include <algorithm>
#include <charconv>
#include <new>
#include <optional>
#include <utility>

namespace Plinx {
namespace {

constexpr int kWaitSliceMs = 50;    // how often a waiting socket thread looks for a stop
constexpr int kManagerPollMs = 15;  // keeps the progress meter moving
constexpr int kGoAheadPollMs = 20;
constexpr std::size_t kMaxRequest = 1023;
constexpr int64_t kFirstRoom = 65536;  // bytes of body buffer before the first receive
constexpr int kMaxNameNumber = 99;     // "Setup (99).exe" is the last name tried

bool startsWithNoCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && compareIgnoreCaseN(text, start, start.size()) == 0;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    return compareIgnoreCase(a, b) == 0;
}

/// The leading decimal digits as a count; none when there are none or the value passes `limit`.
std::optional<int64_t> parseCount(std::string_view text, int64_t limit) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data() || value < 0 || value > limit)
        return std::nullopt;
    return value;
}

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

// The connection

HttpConnection::~HttpConnection() {
    stop();
}

bool HttpConnection::moveTo(State next) {
    State current = state.load(std::memory_order_relaxed);
    do {
        if (current == kClosed)
            return false;
    } while (!state.compare_exchange_weak(current, next, std::memory_order_acq_rel));
    return true;
}

void HttpConnection::stop() {
    ThreadHandle running;
    {
        const Core::ScopedLock held(lock);
        stopped = true;
        state.store(kClosed, std::memory_order_release);
        if (socket != Net::kNoSocket)
            Net::shutdownBoth(socket);
        running = std::exchange(thread, nullptr);
    }
    waitForHandle(running);
    closeHandleIfSet(running);
}

bool HttpConnection::reset(BodySink* bodySink) {
    ThreadHandle previous;
    {
        const Core::ScopedLock held(lock);
        if (stopped)
            return false;
        state.store(kClosed, std::memory_order_release);  // a socket thread still running ends at its next look
        previous = std::exchange(thread, nullptr);
    }
    waitForHandle(previous);
    closeHandleIfSet(previous);
    const Core::ScopedLock held(lock);
    if (stopped)
        return false;
    body = {};
    sink = bodySink;
    largestBuffer = 0;
    state.store(kReady, std::memory_order_release);
    return true;
}

HttpConnection::State HttpConnection::step(const std::string& toHost, int toPort, const std::string& toPath,
                                           bool goAhead, Core::Bytes& out) {
    switch (getState()) {
    case kReady: {
        const Core::ScopedLock held(lock);
        if (stopped || toHost.size() > kMaxNameLength || toPath.size() > kMaxNameLength || toPort <= 0 ||
            toPort > 65535) {
            state.store(kClosed, std::memory_order_release);
            break;
        }
        received = 0;
        expected = 1;
        lengthKnown = false;
        host = toHost;
        path = toPath;
        port = static_cast<uint16_t>(toPort);
        goAheadGiven = goAhead;
        // The socket thread holds the socket library from here until it ends.
        if (!Net::acquire()) {
            state.store(kClosed, std::memory_order_release);
            break;
        }
        socket = Net::openStream();
        thread = socket == Net::kNoSocket
                     ? nullptr
                     : createWorkerThread(&HttpConnection::socketThread, this, ThreadPriority::kLowest);
        if (!thread) {
            if (socket != Net::kNoSocket)
                Net::close(std::exchange(socket, Net::kNoSocket));
            Net::release();
            state.store(kClosed, std::memory_order_release);
            break;
        }
        State ready = kReady;
        state.compare_exchange_strong(ready, kStarted, std::memory_order_acq_rel);  // the thread may be ahead
        break;
    }
    case kWaitingForGoAhead:
        goAheadGiven = goAhead;
        break;
    case kComplete:
        out = std::move(body);
        body.clear();
        break;
    default:
        break;
    }
    return getState();
}

float HttpConnection::getProgress() const {
    const double total = static_cast<double>(std::max<int64_t>(expected.load(), 1));
    return static_cast<float>(std::clamp(static_cast<double>(received.load()) / total, 0.0, 1.0));
}

unsigned long HttpConnection::socketThread(void* connection) {
    auto& self = *static_cast<HttpConnection*>(connection);
    self.run();
    self.closeSocket();
    Net::release();
    return 0;
}

void HttpConnection::closeSocket() {
    const Core::ScopedLock held(lock);
    if (socket != Net::kNoSocket)
        Net::close(std::exchange(socket, Net::kNoSocket));
}

void HttpConnection::run() {
    const bool done = resolveAndConnect() && sendRequest() && readHeaders() && waitForGoAhead() && readBody();
    if (!done && getState() != kNoContent)
        state.store(kClosed, std::memory_order_release);
}

bool HttpConnection::resolveAndConnect() {
    const std::optional<Net::Address> address = Net::resolve(host.c_str());
    if (!address || !moveTo(kConnecting) || !Net::beginConnect(socket, *address, port))
        return false;
    for (;;) {
        const Net::Wait wait = Net::waitConnected(socket, kWaitSliceMs);
        if (wait == Net::Wait::kFailed || getState() == kClosed)
            return false;
        if (wait == Net::Wait::kReady)
            return true;
    }
}

bool HttpConnection::sendRequest() {
    if (!moveTo(kConnected))
        return false;
    std::string request = "GET /";
    for (const char c : path) {
        if (c == ' ')
            request += "%20";
        else
            request += c;
    }
    request += " HTTP/1.1\r\nHost: " + host + "\r\n\r\n";
    return request.size() <= kMaxRequest && Net::sendAll(socket, request.data(), static_cast<int>(request.size()));
}

int HttpConnection::waitForBytes() {
    const Net::Wait wait = Net::waitReadable(socket, kWaitSliceMs);
    if (wait == Net::Wait::kFailed || getState() == kClosed)
        return -1;
    return wait == Net::Wait::kReady ? 1 : 0;
}

bool HttpConnection::readHeaders() {
    if (!moveTo(kReadingHeaders))
        return false;
    ReplyHeadReader head;
    for (;;) {
        const int ready = waitForBytes();
        if (ready < 0)
            return false;
        if (ready == 0)
            continue;
        char byte;
        if (Net::receive(socket, &byte, 1) != 1)
            return false;  // closed or failed before the headers were complete
        switch (head.feed(byte)) {
        case ReplyHeadReader::Step::kMore:
            break;
        case ReplyHeadReader::Step::kComplete:
            lengthKnown = head.hasLength();
            if (lengthKnown)
                expected = head.getLength();
            return true;
        case ReplyHeadReader::Step::kNoContent:
            moveTo(kNoContent);
            return false;
        case ReplyHeadReader::Step::kFailed:
            return false;
        }
    }
}

// The head of a reply

ReplyHeadReader::Step ReplyHeadReader::feed(char byte) {
    if (byte != '\n') {
        if (text.size() + 1 >= kMaxLine)
            return Step::kFailed;  // no header of ours is so long: this is no reply we can read
        text += byte;
        return Step::kMore;
    }
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    if (text.empty())
        return statusSeen ? Step::kComplete : Step::kMore;
    const Step step = line();
    text.clear();
    return step;
}

ReplyHeadReader::Step ReplyHeadReader::line() {
    const std::size_t split = text.find_first_of(" \t");
    const std::string_view name = std::string_view(text).substr(0, split);
    const std::string_view value =
        split == std::string::npos ? std::string_view{} : trim(std::string_view(text).substr(split));
    if (!statusSeen) {
        // The status line comes first, or this is no reply.
        const std::optional<int64_t> code = startsWithNoCase(name, "HTTP") ? parseCount(value, 999) : std::nullopt;
        if (!code || *code < 200 || *code > 299)
            return Step::kFailed;  // redirections included: none is followed
        statusSeen = true;
        status = static_cast<int32_t>(*code);
        return status == 204 ? Step::kNoContent : Step::kMore;
    }
    if (equalsNoCase(name, "Content-Length:")) {
        const std::optional<int64_t> announced = parseCount(value, kMaxBodySize);
        if (!announced || value.find_first_not_of("0123456789") != std::string_view::npos)
            return Step::kFailed;
        if (lengthKnown && *announced != length)
            return Step::kFailed;  // which of them is true cannot be told
        lengthKnown = true;
        length = *announced;
    } else if (equalsNoCase(name, "Transfer-Encoding:") && !equalsNoCase(value, "identity")) {
        return Step::kFailed;  // a chunked body would be written with its chunk lines
    }
    return Step::kMore;
}

bool HttpConnection::waitForGoAhead() {
    if (goAheadGiven)
        return true;
    if (!moveTo(kWaitingForGoAhead))
        return false;
    while (!goAheadGiven) {
        if (getState() != kWaitingForGoAhead)
            return false;
        sleepMs(kGoAheadPollMs);
    }
    return true;
}

void HttpConnection::detachSink() {
    const Core::ScopedLock held(lock);
    sink = nullptr;
}

bool HttpConnection::writeToSink(const uint8_t* data, std::size_t size) {
    const Core::ScopedLock held(lock);
    return sink && sink->write(data, size);
}

bool HttpConnection::resizeBody(int64_t size) {
    try {
        body.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return false;
    }
    largestBuffer = std::max<int64_t>(largestBuffer.load(), static_cast<int64_t>(body.capacity()));
    return true;
}

bool HttpConnection::readBody() {
    if (!moveTo(kReceiving))
        return false;
    if (!lengthKnown)
        expected = kUnknownLengthEstimate;
    // In memory the buffer grows with what arrives: an announced length is only a promise, and memory is set aside
    // for bytes that have come, never for the bytes a server says will come. On its way to a sink the body passes
    // through one small buffer.
    const int64_t limit = lengthKnown ? expected.load() : kMaxBodySize;
    bool toSink;
    {
        const Core::ScopedLock held(lock);
        toSink = sink != nullptr;
    }
    int64_t count = 0;
    while (!lengthKnown || count < limit) {
        const int ready = waitForBytes();
        if (ready < 0)
            return false;
        if (ready == 0)
            continue;
        if (count >= limit)
            return false;  // longer than any body we take
        std::size_t offset = 0;
        if (toSink) {
            if (body.empty() && !resizeBody(static_cast<int64_t>(kSinkBufferSize)))
                return false;
        } else {
            offset = static_cast<std::size_t>(count);
            if (offset == body.size() && !resizeBody(std::min(limit, std::max(count * 2, kFirstRoom))))
                return false;
        }
        const std::size_t room = std::min(
            {body.size() - offset, static_cast<std::size_t>(limit - count), static_cast<std::size_t>(1) << 20});
        const int got = Net::receive(socket, reinterpret_cast<char*>(body.data()) + offset, static_cast<int>(room));
        if (got < 0)
            return false;
        if (got == 0) {
            if (lengthKnown)
                return false;  // cut short
            break;             // without a length, the end of the connection ends the body
        }
        if (toSink && !writeToSink(body.data(), static_cast<std::size_t>(got)))
            return false;
        count += got;
        received = count;
        if (!lengthKnown && count > expected)
            expected = count;
    }
    if (count == 0)
        return false;
    if (toSink)
        body = {};
    else
        body.resize(static_cast<std::size_t>(count));
    return moveTo(kComplete);
}

// The downloader

struct CSimpleHTTPDownloader::Request {
    std::string host;
    int port = 0;
    std::string path;
    Core::Threads::ThreadEvent done;
    HttpConnection* connection = nullptr;
    DownloadCallback callback = nullptr;
    void* context = nullptr;
    bool reportFinished = true;
    Core::Bytes body;
    int32_t result = kFailed;
};

CSimpleHTTPDownloader::~CSimpleHTTPDownloader() {
    stop();
}

void CSimpleHTTPDownloader::stop() {
    {
        const Core::ScopedLock held(listLock);
        stopped = true;
    }
    connection.stop();
    std::vector<ThreadHandle> threads;
    {
        const Core::ScopedLock held(listLock);
        threads.swap(managerThreads);
    }
    for (ThreadHandle thread : threads) {
        waitForHandle(thread);
        closeHandleIfSet(thread);
    }
}

int32_t CSimpleHTTPDownloader::downloadToMemory(const char* host, int port, const char* path, Core::Bytes& body,
                                                DownloadCallback callback, void* context) {
    return transfer(host, port, path, body, callback, context, true);
}

int32_t CSimpleHTTPDownloader::transfer(const char* host, int port, const char* path, Core::Bytes& body,
                                        DownloadCallback callback, void* context, bool reportFinished, BodySink* sink) {
    body.clear();
    const auto fail = [&] {
        if (callback)
            callback(context, kDownloadFailed, 0.0f);
        return kFailed;
    };
    if (!host || !path || std::char_traits<char>::length(host) > HttpConnection::kMaxNameLength ||
        std::char_traits<char>::length(path) > HttpConnection::kMaxNameLength || !connection.reset(sink))
        return fail();

    Request request;
    request.host = host;
    request.port = port;
    request.path = path;
    request.connection = &connection;
    request.callback = callback;
    request.context = context;
    request.reportFinished = reportFinished;
    {
        const Core::ScopedLock held(listLock);
        ThreadHandle thread =
            stopped ? nullptr : createWorkerThread(&managerThread, &request, ThreadPriority::kBelowNormal);
        if (!thread)
            return fail();
        managerThreads.push_back(thread);
    }
    request.done.wait();
    if (request.result == kSucceeded)
        body = std::move(request.body);
    return request.result;
}

unsigned long CSimpleHTTPDownloader::managerThread(void* argument) {
    auto& request = *static_cast<Request*>(argument);
    const auto report = [&](int32_t code, float value) {
        return request.callback ? request.callback(request.context, code, value) : 1;
    };
    bool goAhead = !request.callback;
    for (;;) {
        switch (request.connection->step(request.host, request.port, request.path, goAhead, request.body)) {
        case HttpConnection::kClosed:
        case HttpConnection::kNoContent:
            request.result = kFailed;
            report(kDownloadFailed, 0.0f);
            request.done.set();  // the request lives on the caller's stack: touch it no more
            return 0;
        case HttpConnection::kWaitingForGoAhead:
            if (report(kDownloadHeadersComplete, 0.0f) == 1)
                goAhead = true;
            break;
        case HttpConnection::kReceiving:
            report(kDownloadProgress, request.connection->getProgress());
            break;
        case HttpConnection::kComplete:
            request.result = kSucceeded;
            if (request.reportFinished)
                report(kDownloadFinished, 1.0f);
            request.done.set();
            return 0;
        default:
            break;
        }
        sleepMs(kManagerPollMs);
    }
}

namespace {

/// The file that a body is written to as it arrives, beside the name it is meant to have. Deleted unless it is moved
/// to that name.
class PartFile final : public BodySink {
public:
    PartFile() = default;
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;
    ~PartFile() { discard(); }

    /// [download] False when no free name was found or the file cannot be created.
    bool create(const std::string& desired) {
        // The bytes go to a file of their own first, which is then renamed: a rename never replaces a file that
        // another program may have put in place meanwhile.
        for (int number = 1; number <= kMaxNameNumber; ++number) {
            const std::string name = candidate(desired, number) + ".part";
            if (!Core::fitsPathLimit(name))
                return false;
            if (!fileExists(name.c_str()) && file.openPath(name, StreamFile::kWrite | StreamFile::kCreateNew)) {
                path = name;
                return true;
            }
        }
        return false;
    }

    /// [socket]
    bool write(const uint8_t* data, std::size_t size) override {
        if (file.write(data, size) == size)
            return true;
        failed = true;
        return false;
    }

    /// [download] Whether a write has failed: the disk is full, or the file has gone.
    bool hasFailed() const { return failed; }

    /// [download] The desired name, else "name (2).ext" and on; empty when the file cannot be completed or no free
    /// name is found.
    std::string moveToFreeName(const std::string& desired) {
        if (file.close()) {
            for (int number = 1; number <= kMaxNameNumber; ++number) {
                const std::string name = candidate(desired, number);
                if (!fileExists(name.c_str()) && Core::renameFile(path, name)) {
                    path.clear();
                    return name;
                }
            }
        }
        discard();
        return {};
    }

    void discard() {
        file.close();
        if (!path.empty())
            Core::deleteFile(std::exchange(path, {}));
    }

private:
    static std::string candidate(const std::string& desired, int number) {
        if (number == 1)
            return desired;
        const std::size_t nameStart = desired.find_last_of("/\\") + 1;
        const std::size_t dot = desired.find_last_of('.');
        const std::size_t stemEnd = dot != std::string::npos && dot > nameStart ? dot : desired.size();
        return desired.substr(0, stemEnd) + " (" + std::to_string(number) + ")" + desired.substr(stemEnd);
    }

    StreamFile file;
    std::string path;
    bool failed = false;
};

}  // namespace

int32_t CSimpleHTTPDownloader::downloadToFile(const char* host, int port, const char* path, const char* destination,
                                              DownloadCallback callback, void* context, std::string* savedPath) {
    PartFile part;
    if (!destination || !part.create(destination)) {
        if (callback)
            callback(context, kDownloadFailed, 0.0f);
        return kNotWritten;
    }
    Core::Bytes body;
    const int32_t result = transfer(host, port, path, body, callback, context, false, &part);
    connection.detachSink();  // a transfer that was stopped may still be receiving
    if (result != kSucceeded)
        return part.hasFailed() ? kNotWritten : result;
    const std::string finished = part.moveToFreeName(destination);
    if (savedPath)
        *savedPath = finished;
    if (callback)
        callback(context, finished.empty() ? kDownloadFailed : kDownloadFinished, finished.empty() ? 0.0f : 1.0f);
    return finished.empty() ? kNotWritten : kSucceeded;
}

}  // namespace Plinx

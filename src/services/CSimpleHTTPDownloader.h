#pragma once

#include "CORE/Bytes.h"
#include "CORE/CriticalSection.h"
#include "CORE/Threads.h"
#include "services/Sockets.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace Plinx {

/// The codes of a download's status callback.
enum DownloadStatus : int32_t {
    kDownloadProgress = 1,         ///< value: the fraction received, 0..1
    kDownloadFinished = 2,         ///< value 1: the whole body is received and, for a file, written
    kDownloadHeadersComplete = 3,  ///< may the body be received? 1 = yes
    kDownloadFailed = 4,
};

/// [any] Called on a thread of the downloader.
using DownloadCallback = int32_t (*)(void* context, int32_t code, float value);

/// Reads the status line and the headers of a reply, a byte at a time, and keeps what the body needs of them.
class ReplyHeadReader {
public:
    enum class Step { kMore, kComplete, kNoContent, kFailed };

    static constexpr std::size_t kMaxLine = 512;
    /// No body is ever larger; a longer announcement fails the transfer.
    static constexpr int64_t kMaxBodySize = int64_t{1} << 30;

    /// After `kComplete`, `kNoContent` or `kFailed` nothing more is read.
    Step feed(char byte);

    int32_t getStatus() const { return status; }
    /// Unless the reply announces its length, the body ends with the connection.
    bool hasLength() const { return lengthKnown; }
    int64_t getLength() const { return length; }

private:
    Step line();

    std::string text;
    bool statusSeen = false;
    bool lengthKnown = false;
    int64_t length = 0;
    int32_t status = 0;
};

/// Where a body goes as it arrives, in place of memory.
class BodySink {
public:
    /// [socket] False ends the transfer as a failure.
    virtual bool write(const uint8_t* data, std::size_t size) = 0;

protected:
    ~BodySink() = default;
};

/// The one HTTP/1.1 transfer of a downloader: a socket and the thread that reads it.
class HttpConnection {
public:
    enum State : int32_t {
        kClosed = 0,  ///< failed or stopped; nothing leaves this state but a reset
        kReady = 1,
        kStarted = 2,
        kConnecting = 3,
        kConnected = 4,
        kReadingHeaders = 5,
        kNoContent = 6,
        kWaitingForGoAhead = 7,
        kReceiving = 8,
        kComplete = 9,
    };

    static constexpr int64_t kMaxBodySize = ReplyHeadReader::kMaxBodySize;
    /// Progress refers to this when the reply announces no length.
    static constexpr int32_t kUnknownLengthEstimate = 65000;
    /// The buffer through which a body passes on its way to a sink.
    static constexpr std::size_t kSinkBufferSize = 64 * 1024;
    static constexpr std::size_t kMaxNameLength = 255;

    ~HttpConnection();

    /// [any] Ends the transfer for good: the state stays 0, a running socket thread is woken and waited for.
    void stop();
    /// [caller] Readies the connection for a new transfer; false once it has been stopped. The body of that transfer
    /// goes to `sink` as it arrives, if there is one, and is then not kept.
    bool reset(BodySink* sink = nullptr);
    /// [caller] No more of the body reaches the sink once this returns, even from a socket thread that still runs.
    void detachSink();
    /// [manager] One poll: starts the transfer in state 1, hands the body out in state 9.
    State step(const std::string& host, int port, const std::string& path, bool goAhead, Core::Bytes& body);

    State getState() const { return state.load(std::memory_order_acquire); }
    /// The fraction of the body received, 0..1.
    float getProgress() const;
    /// The most bytes that the transfer has held in memory for its body at one time.
    int64_t getLargestBuffer() const { return largestBuffer.load(); }

private:
    static unsigned long socketThread(void* connection);
    void run();
    bool resolveAndConnect();
    bool sendRequest();
    bool readHeaders();
    bool waitForGoAhead();
    bool readBody();
    /// Sizes the body buffer; false when the memory cannot be had.
    bool resizeBody(int64_t size);
    bool writeToSink(const uint8_t* data, std::size_t size);
    /// Waits up to a short time for bytes, checking for a stop; -1 error or stop, 0 nothing yet, 1 ready.
    int waitForBytes();
    /// Moves on unless stopped; a stopped connection stays in state 0.
    bool moveTo(State next);
    void closeSocket();

    Core::CriticalSection lock;  ///< guards the socket, the thread handle and the stop flag
    bool stopped = false;
    ThreadHandle thread = nullptr;
    Net::Socket socket = Net::kNoSocket;
    std::atomic<State> state{kClosed};
    std::atomic<bool> goAheadGiven{false};
    std::atomic<int64_t> received{0};
    std::atomic<int64_t> expected{1};
    std::atomic<int64_t> largestBuffer{0};
    bool lengthKnown = false;
    BodySink* sink = nullptr;  ///< guarded by the lock
    Core::Bytes body;
    std::string host;
    std::string path;
    uint16_t port = 0;
};

/// Fetches one file over plain HTTP/1.1 and writes it. The calling thread waits; a manager thread reports progress
/// and outcome through the callback, and a socket thread does the network work.
class CSimpleHTTPDownloader {
public:
    enum Result : int32_t { kSucceeded = 0, kFailed = 1, kNotWritten = 2 };

    CSimpleHTTPDownloader() = default;
    virtual ~CSimpleHTTPDownloader();
    CSimpleHTTPDownloader(const CSimpleHTTPDownloader&) = delete;
    CSimpleHTTPDownloader& operator=(const CSimpleHTTPDownloader&) = delete;

    /// [download] Writes the body beside `destination` under a free name: the name itself, else "name (2).ext" and on;
    /// no file is ever replaced. The body goes to a temporary file as it arrives, so that memory stays small whatever
    /// its size. Reports finished only once the file is complete; on any failure no file is left. `savedPath`
    /// receives the name chosen.
    int32_t downloadToFile(const char* host, int port, const char* path, const char* destination,
                           DownloadCallback callback, void* context, std::string* savedPath = nullptr);
    /// [download] `body` receives the whole reply body, never an empty one.
    int32_t downloadToMemory(const char* host, int port, const char* path, Core::Bytes& body, DownloadCallback callback,
                             void* context);
    /// [any] Ends a transfer in progress and waits for all threads of this downloader. Every later download fails.
    void stop();
    /// [download] The most bytes that the last transfer held in memory for its body at one time.
    int64_t getLargestBuffer() const { return connection.getLargestBuffer(); }

private:
    struct Request;
    static unsigned long managerThread(void* request);
    int32_t transfer(const char* host, int port, const char* path, Core::Bytes& body, DownloadCallback callback,
                     void* context, bool reportFinished, BodySink* sink = nullptr);

    Core::CriticalSection listLock;  ///< guards the list and the stop flag
    std::vector<ThreadHandle> managerThreads;
    bool stopped = false;
    HttpConnection connection;
};

}  // namespace Plinx

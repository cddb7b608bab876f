#include "CORE/Files.h"
#include "services/CSimpleHTTPDownloader.h"
#include "support/TempFolder.h"
#include "support/loopback/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

using Plinx::CSimpleHTTPDownloader;

namespace {

/// What the status callback heard.
struct Reports {
    std::mutex lock;
    std::vector<int32_t> codes;
    std::vector<float> progress;
    bool fileCompleteWhenFinished = false;
    std::string watchedFile;

    static int32_t record(void* context, int32_t code, float value) {
        auto& self = *static_cast<Reports*>(context);
        const std::lock_guard held(self.lock);
        self.codes.push_back(code);
        if (code == Plinx::kDownloadProgress)
            self.progress.push_back(value);
        if (code == Plinx::kDownloadFinished && !self.watchedFile.empty())
            self.fileCompleteWhenFinished = fileExists(self.watchedFile.c_str());
        return 1;
    }
    int32_t last() {
        const std::lock_guard held(lock);
        return codes.empty() ? 0 : codes.back();
    }
    int count(int32_t code) {
        const std::lock_guard held(lock);
        return static_cast<int>(std::count(codes.begin(), codes.end(), code));
    }
};

std::string bytes(std::size_t count) {
    std::string text(count, '\0');
    for (std::size_t i = 0; i < count; ++i)
        text[i] = static_cast<char>(i * 7 + 3);
    return text;
}

}  // namespace

TEST(Downloader, SavesTheWholeBodyOnlyWhenTheReplyIsComplete) {
    const std::string big = bytes(70000);
    struct Case {
        const char* name;
        std::string reply;
        std::string expectedFile;  ///< empty: the download fails and leaves no file
    } cases[] = {
        {"ten bytes", LoopbackServer::reply(200, "0123456789"), "0123456789"},
        {"older protocol, lower-case length", "HTTP/1.0 200 OK\r\ncontent-length: 4\r\n\r\nabcd", "abcd"},
        {"no length: up to the end of the connection", "HTTP/1.1 200 OK\r\n\r\n" + big, big},
        {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n01234", ""},
        {"a length far beyond what comes", "HTTP/1.1 200 OK\r\nContent-Length: 1073741824\r\n\r\n01234", ""},
        {"empty", LoopbackServer::reply(200, ""), ""},
        {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nabcd\r\n0\r\n\r\n", ""},
        {"redirection", LoopbackServer::reply(302, "", "Location: http://127.0.0.1/other.exe\r\n"), ""},
        {"no content", "HTTP/1.1 204 No Content\r\n\r\n", ""},
        {"not found", LoopbackServer::reply(404, "missing"), ""},
        {"rubbish", "\x17\x80garbage that is no reply\r\n\r\nmore", ""},
        {"length beyond 64 bits", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999999\r\n\r\nabc", ""},
        {"negative length", "HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\nabc", ""},
        {"endless header line", "HTTP/1.1 200 OK\r\nX-Long: " + std::string(600, 'x') + "\r\n\r\nabc", ""},
        {"closed before the headers end", "HTTP/1.1 200 OK\r\nContent-Len", ""},
        {"two lengths that agree", "HTTP/1.1 200 OK\r\nContent-Length: 4\r\nContent-Length: 4\r\n\r\nabcd", "abcd"},
        {"two lengths that differ", "HTTP/1.1 200 OK\r\nContent-Length: 4\r\nContent-Length: 2\r\n\r\nabcd", ""},
        {"two lengths, the longer last", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\ncontent-length: 4\r\n\r\nabcd", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LoopbackServer server;
        server.serve("/", {test.reply});
        TempFolder folder;
        Reports reports;
        reports.watchedFile = folder.path("Setup.exe");
        CSimpleHTTPDownloader downloader;
        const int32_t result = downloader.downloadToFile("127.0.0.1", server.port(), "Setup.exe",
                                                         folder.path("Setup.exe").c_str(), &Reports::record, &reports);
        if (test.expectedFile.empty()) {
            EXPECT_EQ(result, CSimpleHTTPDownloader::kFailed);
            EXPECT_EQ(reports.last(), Plinx::kDownloadFailed);
            EXPECT_EQ(reports.count(Plinx::kDownloadFinished), 0);
            EXPECT_FALSE(folder.has("Setup.exe"));
            EXPECT_FALSE(folder.has("Setup.exe.part"));
        } else {
            EXPECT_EQ(result, CSimpleHTTPDownloader::kSucceeded);
            EXPECT_EQ(reports.last(), Plinx::kDownloadFinished);
            EXPECT_TRUE(reports.fileCompleteWhenFinished);
            EXPECT_EQ(folder.read("Setup.exe"), test.expectedFile);
        }
    }
}

TEST(Downloader, AsksForThePathWithSpacesEncodedAndReportsRisingProgress) {
    LoopbackServer server;
    const std::string body = bytes(300000);
    server.serve("/", {LoopbackServer::reply(200, body)});
    Reports reports;
    Core::Bytes received;
    CSimpleHTTPDownloader downloader;
    ASSERT_EQ(downloader.downloadToMemory("127.0.0.1", server.port(), "dir/my file.exe", received, &Reports::record,
                                          &reports),
              CSimpleHTTPDownloader::kSucceeded);
    EXPECT_EQ(Core::asText(received), body);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0], "GET /dir/my%20file.exe HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_EQ(reports.last(), Plinx::kDownloadFinished);
    EXPECT_GE(reports.count(Plinx::kDownloadHeadersComplete), 1);
    EXPECT_TRUE(std::is_sorted(reports.progress.begin(), reports.progress.end()));
    for (float fraction : reports.progress) {
        EXPECT_GE(fraction, 0.0f);
        EXPECT_LE(fraction, 1.0f);
    }
}

TEST(Downloader, WritesALargeBodyAsItArrivesThroughASmallBuffer) {
    constexpr std::size_t kSize = 48 << 20;
    const std::string body = bytes(kSize);
    for (const bool announced : {true, false}) {
        SCOPED_TRACE(announced ? "with a length" : "up to the end of the connection");
        LoopbackServer server;
        server.serve("/", {announced ? LoopbackServer::reply(200, body) : "HTTP/1.1 200 OK\r\n\r\n" + body});
        TempFolder folder;
        CSimpleHTTPDownloader downloader;
        ASSERT_EQ(downloader.downloadToFile("127.0.0.1", server.port(), "Setup.exe", folder.path("Setup.exe").c_str(),
                                            nullptr, nullptr),
                  CSimpleHTTPDownloader::kSucceeded);
        EXPECT_TRUE(folder.read("Setup.exe") == body);
        EXPECT_GT(downloader.getLargestBuffer(), 0);
        EXPECT_LE(downloader.getLargestBuffer(), static_cast<int64_t>(Plinx::HttpConnection::kSinkBufferSize));
    }
    // In memory the body is held whole, and no more than that.
    LoopbackServer server;
    server.serve("/", {LoopbackServer::reply(200, body.substr(0, 1 << 20))});
    CSimpleHTTPDownloader downloader;
    Core::Bytes received;
    ASSERT_EQ(downloader.downloadToMemory("127.0.0.1", server.port(), "x", received, nullptr, nullptr),
              CSimpleHTTPDownloader::kSucceeded);
    EXPECT_EQ(received.size(), std::size_t{1} << 20);
    EXPECT_LE(downloader.getLargestBuffer(), int64_t{2} << 20);
}

TEST(Downloader, NeverReplacesAFileAndFailsWhenItCannotWrite) {
    LoopbackServer server;
    server.serve("/", {LoopbackServer::reply(200, "new")});
    TempFolder folder;
    folder.write("Setup.exe", "mine");
    folder.write("Setup (2).exe", "mine too");
    CSimpleHTTPDownloader downloader;
    std::string saved;
    EXPECT_EQ(downloader.downloadToFile("127.0.0.1", server.port(), "Setup.exe", folder.path("Setup.exe").c_str(),
                                        nullptr, nullptr, &saved),
              CSimpleHTTPDownloader::kSucceeded);
    EXPECT_EQ(saved, folder.path("Setup (3).exe"));
    EXPECT_EQ(folder.read("Setup.exe"), "mine");
    EXPECT_EQ(folder.read("Setup (2).exe"), "mine too");
    EXPECT_EQ(folder.read("Setup (3).exe"), "new");

    Reports reports;
    EXPECT_EQ(downloader.downloadToFile("127.0.0.1", server.port(), "Setup.exe",
                                        folder.path("missing folder/Setup.exe").c_str(), &Reports::record, &reports),
              CSimpleHTTPDownloader::kNotWritten);
    EXPECT_EQ(reports.last(), Plinx::kDownloadFailed);
    EXPECT_EQ(reports.count(Plinx::kDownloadFinished), 0);
}

TEST(Downloader, RefusesOverlongNamesWithoutConnecting) {
    LoopbackServer server;
    CSimpleHTTPDownloader downloader;
    Core::Bytes body;
    const std::string longName(300, 'a');
    EXPECT_EQ(downloader.downloadToMemory(longName.c_str(), server.port(), "x", body, nullptr, nullptr),
              CSimpleHTTPDownloader::kFailed);
    EXPECT_EQ(downloader.downloadToMemory("127.0.0.1", server.port(), longName.c_str(), body, nullptr, nullptr),
              CSimpleHTTPDownloader::kFailed);
    EXPECT_EQ(downloader.downloadToMemory("no such host.invalid", server.port(), "x", body, nullptr, nullptr),
              CSimpleHTTPDownloader::kFailed);
    EXPECT_TRUE(server.requests().empty());
}

TEST(DownloaderThreads, AStopEndsAStalledTransferAndSticks) {
    using Clock = std::chrono::steady_clock;
    for (const bool duringBody : {false, true}) {
        SCOPED_TRACE(duringBody ? "during the body" : "before the headers end");
        LoopbackServer server;
        server.serve("/",
                     {duringBody ? "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0123456789" : "HTTP/1.1 2", true});
        CSimpleHTTPDownloader downloader;
        Reports reports;
        Clock::time_point stopped;
        std::thread stopper([&] {
            // Once the server has the request, so that it is the stop that ends the transfer, and the request is
            // counted before the stop.
            for (int waited = 0; server.requests().empty() && waited < 60'000; waited += 5)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            stopped = Clock::now();
            downloader.stop();
        });
        Core::Bytes body;
        EXPECT_EQ(downloader.downloadToMemory("127.0.0.1", server.port(), "x", body, &Reports::record, &reports),
                  CSimpleHTTPDownloader::kFailed);
        const auto ended = Clock::now();
        stopper.join();
        EXPECT_LT(ended - stopped, std::chrono::milliseconds(2700));
        EXPECT_EQ(reports.last(), Plinx::kDownloadFailed);

        // A download that starts after the stop fails without asking the server.
        const std::size_t asked = server.requests().size();
        EXPECT_EQ(asked, 1u);
        EXPECT_EQ(downloader.downloadToMemory("127.0.0.1", server.port(), "x", body, nullptr, nullptr),
                  CSimpleHTTPDownloader::kFailed);
        EXPECT_EQ(server.requests().size(), asked);
        server.release();
    }
}

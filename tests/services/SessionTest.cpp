#include "CORE/DirectoryIterator.h"
#include "services/ParseKeyValueReply.h"
#include "services/SessionRig.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

using Plinx::CPlinxSession;

namespace {

std::string readText(const std::string& path) {
    const std::optional<Core::Bytes> bytes = Core::readFile(path);
    return bytes ? std::string(Core::asText(*bytes)) : std::string();
}

uint64_t now() {
    return static_cast<uint64_t>(std::time(nullptr));
}

}  // namespace

TEST(UpdateReply, ValuesFollowTheirKeyAndARunOfSpacesAndEquals) {
    const struct {
        const char* text;
        const char* key;
        const char* value;
        bool isTrue;
    } cases[] = {
        {"UPDATE=1\nURL=http://a/b.exe\n", "UPDATE", "1", true},
        {"UPDATE 1\n", "UPDATE", "1", true},
        {"UPDATE = 1\r\n", "UPDATE", "1", true},
        {"UPDATE=1 \n", "UPDATE", "1 ", false},
        {"UPDATE=01\n", "UPDATE", "01", false},
        {"URL=x\r\nPRODUCT_PAGE=page\r\n", "PRODUCT_PAGE", "page", false},
        {"PRODUCT_PAGE=at the end", "PRODUCT_PAGE", "at the end", false},
        {"NOTE=see URL=inside\nURL=real\n", "URL", "inside", false},
        {"UPDATE=1\n", "URL", "", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        Plinx::ParseKeyValueReply reply(test.text, static_cast<int32_t>(std::strlen(test.text)));
        EXPECT_EQ(reply.getValue(test.key), test.value);
        EXPECT_EQ(reply.getBool(test.key), test.isTrue);
    }
    // The length given bounds the search.
    Plinx::ParseKeyValueReply cut("UPDATE=1", 7);
    EXPECT_EQ(cut.getValue("UPDATE"), "");

    char version[12];
    EXPECT_EQ(Plinx::formatVersion(version, 65552), 6);
    EXPECT_STREQ(version, "1.0.16");
}

TEST(UpdateSession, ChecksOffersAndDownloadsTheInstallerToTheDesktop) {
    SessionRig rig;
    rig.offer("http://127.0.0.1/files/YOX Test Setup.exe", LoopbackServer::reply(200, "0123456789"));
    const std::string installer = SessionRig::desktop("YOX Test Setup.exe");
    Core::deleteFile(installer);

    auto session = rig.makeSession();
    auto other = rig.makeSession();  // a second instance of the plug-in: the first to tick runs the check
    ASSERT_TRUE(rig.tickUntil(*session, [&] { return rig.listener.offers > 0; }));
    other->UpdateTick(&rig.listener);
    EXPECT_EQ(other->getState(), CPlinxSession::kIdle);

    const std::vector<std::string> requests = rig.server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].starts_with(
        "GET /update_available.php?WEB_ID=OKJ&VERSION=1.0.16&INTERFACE=VST3&PLATFORM=WIN_64 HTTP/1.1\r\n"))
        << requests[0];
    EXPECT_NE(requests[0].find("\r\nUser-Agent: ostk-dwyn/1.0\r\n"), std::string::npos) << requests[0];
    EXPECT_EQ(requests[0].find("User-Agent"), requests[0].rfind("User-Agent"));
    EXPECT_EQ(requests[0].find("Range:"), std::string::npos);
    EXPECT_EQ(readText(Plinx::updateCachePath(SessionRig::kProduct)), "PRODUCT_PAGE=http://example.invalid/okj\r\n");
    EXPECT_EQ(session->getInstallerUrl(), "127.0.0.1/files/YOX Test Setup.exe");
    EXPECT_EQ(SessionRig::lastCheck(), "0");  // nothing stored before the download has finished

    const uint64_t before = now();
    session->acceptDownload(true, &rig.listener);
    EXPECT_TRUE(session->isFinished());
    ASSERT_TRUE(rig.waitUntil([&] { return rig.listener.finished + rig.listener.failed > 0; }));
    EXPECT_EQ(rig.listener.finished, 1);
    EXPECT_EQ(readText(installer), "0123456789");
    EXPECT_TRUE(rig.server.requests().back().starts_with("GET /files/YOX%20Test%20Setup.exe HTTP/1.1\r\n"));
    const uint64_t stored = std::stoull(SessionRig::lastCheck());
    EXPECT_GE(stored, before);
    EXPECT_LE(stored, now());

    // A later instance finds the product page in the cache, and the check is not due any more.
    session.reset();
    other.reset();
    auto later = rig.makeSession();
    EXPECT_EQ(later->getProductPage(), "http://example.invalid/okj");
    ASSERT_TRUE(rig.tickUntil(*later, [&] { return later->isFinished(); }));
    EXPECT_EQ(rig.server.requests().size(), 2u);
    Core::deleteFile(installer);
}

TEST(UpdateSession, StoresNoTimeWithoutAnUpdateAndAsksNobodyWithoutAHost) {
    const struct {
        const char* name;
        std::string reply;
        std::string lastCheck;
        std::string host;
        bool asked;
        const char* cache;  ///< null: not written
    } cases[] = {
        {"no update", LoopbackServer::reply(200, "PRODUCT_PAGE=p\nUPDATE=0\nURL=http://127.0.0.1/files/a.exe\n"), "0",
         "127.0.0.1", true, "PRODUCT_PAGE=p\r\n"},
        {"rubbish", LoopbackServer::reply(200, std::string("\x01\xff\x00UPDATE", 9)), "0", "127.0.0.1", true,
         "PRODUCT_PAGE=\r\n"},
        {"not found", LoopbackServer::reply(404, "UPDATE=1\nURL=http://127.0.0.1/files/a.exe\n"), "0", "127.0.0.1",
         true, nullptr},
        {"empty", LoopbackServer::reply(200, ""), "0", "127.0.0.1", true, nullptr},
        {"not a web server", "\x16\x03\x01 no HTTP at all", "0", "127.0.0.1", true, nullptr},
        {"checked recently", LoopbackServer::reply(200, "UPDATE=1\n"), std::to_string(now() - 79000), "127.0.0.1",
         false, nullptr},
        {"no update host", LoopbackServer::reply(200, "UPDATE=1\n"), "0", "", false, nullptr},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        SessionRig rig;
        rig.server.serve("/", {test.reply});
        SessionRig::setLastCheck(test.lastCheck);
        auto session = rig.makeSession(test.host);
        ASSERT_TRUE(rig.tickUntil(*session, [&] { return session->isFinished(); }));
        EXPECT_EQ(rig.listener.offers, 0);
        EXPECT_EQ(rig.server.requests().size(), test.asked ? 1u : 0u);
        EXPECT_EQ(SessionRig::lastCheck(), test.lastCheck);
        const std::string cache = Plinx::updateCachePath(SessionRig::kProduct);
        EXPECT_EQ(fileExists(cache.c_str()), test.cache != nullptr);
        EXPECT_EQ(readText(cache), test.cache ? test.cache : "");
        session->rearm();  // a finished session stays finished
        EXPECT_TRUE(session->isFinished());
    }
}

TEST(UpdateSession, RefusesInstallerNamesThatAreNoPlainFileNames) {
    std::vector<std::string> urls{"http://127.0.0.1/files/",
                                  "http://127.0.0.1/files/C:evil.exe",
                                  "http://127.0.0.1/files/CON.exe",
                                  "http://127.0.0.1/files/..",
                                  "http://127.0.0.1",
                                  ""};
    // Names that Windows treats specially, or that show as something else: "Update<RLO>fdp.exe" shows as
    // "Updateexe.pdf".
    for (const char* name : {"Setup\x01.exe",
                             "Setup\x7F.exe",
                             "Setup\xC2\x85.exe",
                             "Update\xE2\x80\xAE"
                             "fdp.exe",
                             "Setup\xE2\x80\x8F.exe",
                             "Setup\xE2\x81\xA7.exe",
                             "Setup\xD8\x9C.exe",
                             "Setup\xFF.exe",
                             "Setup\xC0\xAE.exe",
                             "COM0",
                             "com0.exe",
                             "LPT0.exe",
                             "CON",
                             "aux .exe",
                             "CONIN$.exe",
                             "COM\xC2\xB9.exe",
                             "Setup.exe.",
                             "Setup.exe ",
                             "desktop.ini",
                             "Desktop.INI",
                             "Setup.lnk",
                             "Setup.url",
                             "Setup.PIF",
                             "Setup.scf",
                             ".lnk"})
        urls.push_back(std::string("http://127.0.0.1/files/") + name);
    std::vector<std::string> desktopBefore;
    ListDirectory(getSpecialFolderPath(SpecialFolder::kDesktop).c_str(), desktopBefore);
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        SessionRig rig;
        rig.offer(url, LoopbackServer::reply(200, "0123456789"));
        auto session = rig.makeSession();
        ASSERT_TRUE(rig.tickUntil(*session, [&] { return rig.listener.offers > 0; }));
        session->acceptDownload(true, &rig.listener);
        ASSERT_TRUE(rig.waitUntil([&] { return rig.listener.failed > 0; }));
        EXPECT_EQ(rig.listener.finished, 0);
        EXPECT_EQ(rig.server.requests().size(), 1u);  // the query alone
        EXPECT_EQ(SessionRig::lastCheck(), "0");
    }
    std::vector<std::string> desktopAfter;
    ListDirectory(getSpecialFolderPath(SpecialFolder::kDesktop).c_str(), desktopAfter);
    EXPECT_EQ(desktopAfter, desktopBefore);
}

TEST(UpdateSession, TakesAnInstallerNameOnlyWhenItIsAPlainFileName) {
    for (const char* name :
         {"YOX Setup.exe", "YOX%20Setup 1.0.16.exe", "setup", ".setup.exe", "COM10.exe", "CONSOLE.exe", "Setup.lnk.exe",
          "desktop.ini.exe", "Setup\xC3\xA9 \xE6\x97\xA5\xF0\x9F\x8E\xB5.exe"})
        EXPECT_TRUE(Plinx::isSafeFileName(name)) << name;
    for (const char* name : {"", ".", "..", "a:b.exe", "a\\b.exe", "a/b.exe", "setup.exe.", " setup.exe", "setup.exe ",
                             "con", "Lpt1.txt", "nul.tar.gz", "a?b.exe", "a\tb.exe"})
        EXPECT_FALSE(Plinx::isSafeFileName(name)) << name;
}

TEST(UpdateSession, AnOfferLeftOpenIsMadeAgainWhenTheEditorReopens) {
    SessionRig rig;
    rig.offer("http://127.0.0.1/files/a.exe", "");
    auto session = rig.makeSession();
    ASSERT_TRUE(rig.tickUntil(*session, [&] { return rig.listener.offers > 0; }));
    session->acceptDownload(false, &rig.listener);  // Cancel changes nothing
    EXPECT_EQ(session->getState(), CPlinxSession::kWaiting);
    session->rearm();
    ASSERT_TRUE(rig.tickUntil(*session, [&] { return rig.listener.offers > 1; }));
    EXPECT_EQ(rig.server.requests().size(), 2u);
}

TEST(UpdateSessionThreads, RemovalIsBoundedWhenTheServerStalls) {
    using Clock = std::chrono::steady_clock;
    // The query stalls, or the server sends a byte now and then, in the headers or in the body, never quite silent.
    const struct {
        const char* name;
        LoopbackServer::Reply reply;
    } queries[] = {
        {"silent", {"", true}},
        {"slow headers", {"HTTP/1.1 200 OK\r\nX-Slow: ", true, 'x'}},
        {"slow body", {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nPRODUCT_PAGE=", true, 'x'}},
    };
    for (const auto& test : queries) {
        SCOPED_TRACE(test.name);
        SessionRig rig;
        rig.server.serve("/", test.reply);
        auto session = rig.makeSession();
        ASSERT_TRUE(rig.tickUntil(*session, [&] { return !rig.server.requests().empty(); }));
        passTime(300);  // into the reply
        const auto start = Clock::now();
        session.reset();
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(Plinx::HttpQuery::kTimeoutSeconds + 1));
    }
    // The installer stalls half-way; the editor has gone.
    {
        SessionRig rig;
        const std::string installer = SessionRig::desktop("stalled.exe");
        Core::deleteFile(installer);
        rig.offer("http://127.0.0.1/files/stalled.exe", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0123456789",
                  true);
        auto session = rig.makeSession();
        ASSERT_TRUE(rig.tickUntil(*session, [&] { return rig.listener.offers > 0; }));
        session->acceptDownload(true, &rig.listener);
        ASSERT_TRUE(rig.waitUntil([&] { return rig.listener.progressReports > 0; }));
        session->clearListener();
        const int reports = rig.listener.progressReports;
        const auto start = Clock::now();
        session.reset();
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
        EXPECT_EQ(rig.listener.progressReports, reports);
        EXPECT_EQ(rig.listener.failed + rig.listener.finished, 0);
        EXPECT_FALSE(fileExists(installer.c_str()));
        EXPECT_EQ(SessionRig::lastCheck(), "0");
    }
}

TEST(UpdateSessionThreads, AQueryThatGetsNoAnswerGivesUpSoon) {
    SessionRig rig;
    rig.server.serve("/", {"", true});
    auto session = rig.makeSession();
    // Timed from the request: the first check waits a second of ticks, which a busy machine stretches.
    ASSERT_TRUE(rig.tickUntil(*session, [&] { return !rig.server.requests().empty(); }));
    const auto asked = std::chrono::steady_clock::now();
    ASSERT_TRUE(rig.tickUntil(
        *session, [&] { return session->isFinished(); }, (Plinx::HttpQuery::kTimeoutSeconds + 4) * 1000));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(Plinx::HttpQuery::kTimeoutSeconds + 2));
    EXPECT_EQ(rig.listener.offers, 0);
}

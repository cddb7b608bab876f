#pragma once

#include "CORE/Files.h"
#include "CORE/Registry.h"
#include "CORE/Shell.h"
#include "services/CPlinxSession.h"
#include "services/PassTime.h"
#include "support/loopback/LoopbackServer.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <functional>

/// Records what a session reports.
struct SessionListener final : Plinx::IPlinxSessionListener {
    bool ownView = true;
    std::atomic<int> offers{0};
    std::atomic<int> finished{0};
    std::atomic<int> failed{0};
    std::atomic<int> progressReports{0};

    bool hasUpdateView() override { return ownView; }
    void* getOwnerWindow() override { return nullptr; }
    void showUpdateAvailable() override { ++offers; }
    void setDownloadProgress(float) override { ++progressReports; }
    void downloadFinished() override { ++finished; }
    void downloadFailed() override { ++failed; }
};

/// A session of a test product that asks a loopback server, with its registry value and its files.
struct SessionRig {
    static constexpr const char* kProduct = "YOX SessionTest";

    LoopbackServer server;
    SessionListener listener;

    SessionRig() { setLastCheck("0"); }
    ~SessionRig() {
        server.release();
        Core::deleteFile(Plinx::updateCachePath(kProduct));
    }

    std::unique_ptr<Plinx::CPlinxSession> makeSession(const std::string& host = "127.0.0.1") {
        auto session = std::make_unique<Plinx::CPlinxSession>(1);
        session->init(kProduct, "OKJ", 65552);
        session->setInterfaceName("VST3");
        session->setServer({host, server.port()});
        return session;
    }

    /// Offers an update whose installer has the name given and the body given.
    void offer(const std::string& installerUrl, const std::string& installer, bool stallInstaller = false) {
        server.serve("/update_available.php",
                     {LoopbackServer::reply(
                         200, "PRODUCT_PAGE=http://example.invalid/okj\r\nUPDATE=1\r\nURL=" + installerUrl + "\r\n")});
        server.serve("/files/", {installer, stallInstaller});
    }

    static std::string key() { return makeRegistryKeyName("DRUMLOCKE", kProduct); }
    static void setLastCheck(const std::string& value) {
        writeRegistryString(key().c_str(), "LastUpdateCheck", value.c_str());
    }
    static std::string lastCheck() {
        std::string value;
        readRegistryString(key().c_str(), "LastUpdateCheck", value, nullptr);
        return value;
    }
    static std::string desktop(const std::string& name) { return getSpecialFolderPath(SpecialFolder::kDesktop) + name; }

    /// Ticks as an open editor does until `done`, for at most `limitMs` of real time.
    bool tickUntil(Plinx::CPlinxSession& session, const std::function<bool()>& done, int limitMs = 6000,
                   Plinx::IPlinxSessionListener* tickListener = nullptr) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (std::chrono::steady_clock::now() < end) {
            session.UpdateTick(tickListener ? tickListener : &listener);
            if (done())
                return true;
            passTime(15);
        }
        return done();
    }
    bool waitUntil(const std::function<bool()>& done, int limitMs = 6000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (!done() && std::chrono::steady_clock::now() < end)
            passTime(15);
        return done();
    }
};

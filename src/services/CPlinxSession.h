#pragma once

#include "CORE/CriticalSection.h"
#include "CORE/Threads.h"
#include "services/CSimpleHTTPDownloader.h"
#include "services/HttpQuery.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

class FunctionThread;

namespace Plinx {

/// How the update session reports to the user interface.
class IPlinxSessionListener {
public:
    /// [gui] True when the listener shows the offer itself; false asks in a message box.
    virtual bool hasUpdateView() = 0;
    /// [gui] The owner of the message box, an `HWND`; may be null.
    virtual void* getOwnerWindow() = 0;
    /// [gui] An update is available.
    virtual void showUpdateAvailable() = 0;
    /// [download] 0..1. Must neither block nor touch a view, nor may the two below.
    virtual void setDownloadProgress(float fraction) = 0;
    /// [download] The installer is on the Desktop.
    virtual void downloadFinished() = 0;
    /// [download]
    virtual void downloadFailed() = 0;

protected:
    ~IPlinxSessionListener() = default;
};

/// Where the update service and the installer are fetched from. The product asks the build's update host on port
/// 80; with an empty host nothing is ever queried.
struct UpdateServer {
    std::string host;
    int port = 80;

    /// [any] The build's setting.
    static UpdateServer configured();
};

/// The update check of one plug-in instance: whether one is due, the query on a thread of its own, the offer and the
/// installer download. Of all sessions of one library only the first that ticks ever checks.
class CPlinxSession {
public:
    enum State : int32_t { kFinished = -1, kIdle = 0, kDue = 1, kAvailable = 2, kWaiting = 3 };

    static constexpr const char* kRegistryCompany = "DRUMLOCKE";
    static constexpr const char* kLastCheckValue = "LastUpdateCheck";
    static constexpr double kCheckIntervalSeconds = 79200.0;
    static constexpr uint32_t kFirstTickDelayMs = 1000;

    /// [main] `offerMode` 1 offers the installer download, the only mode there is.
    explicit CPlinxSession(int32_t offerMode);
    /// [main] Stops the download and waits for every thread of the session.
    ~CPlinxSession();
    CPlinxSession(const CPlinxSession&) = delete;
    CPlinxSession& operator=(const CPlinxSession&) = delete;

    /// [main] Names of at most 128 bytes each; the version packs major, minor and patch into bits 16-23, 8-15, 0-7.
    /// Reads the product page from the cache.
    void init(const char* productName, const char* shortName, uint32_t version);
    /// [main] The host's interface, as "VST3".
    void setInterfaceName(const char* name);
    /// [main] Replaces the build's update server; for tests.
    void setServer(UpdateServer server) { updateServer = std::move(server); }

    /// [gui] One step of the check; `listener` may be null.
    void UpdateTick(IPlinxSessionListener* listener);
    /// [gui] The user's answer to the offer in the editor.
    void acceptDownload(bool accepted, IPlinxSessionListener* listener);
    /// [any]
    bool isFinished() const { return getState() == kFinished; }
    /// [gui] Lets an open offer be made again, unless the session is finished or its query still runs.
    void rearm();
    /// [gui] The listener is called no more once this returns.
    void clearListener();
    /// [download] The downloader's status callback; always 1.
    static int32_t onDownloadStatus(void* context, int32_t code, float value);

    State getState() const { return state.load(std::memory_order_acquire); }
    const std::string& getProductName() const { return productName; }
    const std::string& getShortName() const { return shortName; }
    uint32_t getVersion() const { return version; }
    const std::string& getInterfaceName() const { return interfaceName; }
    const std::string& getProductPage() const { return productPage; }
    /// Without its "http://".
    const std::string& getInstallerUrl() const { return installerUrl; }
    const UpdateServer& getServer() const { return updateServer; }

private:
    friend bool RunUpdateCheck(CPlinxSession& session);

    std::string registryKey() const;
    void storeCheckTime() const;
    void checkInterval();
    void startQuery();
    void offer(IPlinxSessionListener* listener);
    void startDownload(IPlinxSessionListener* listener);
    static unsigned long downloadInstaller(void* session);
    void download();

    int32_t instanceId;
    std::string productName;
    std::string shortName;
    uint32_t version = 0;
    std::string interfaceName;
    std::string installerUrl;
    std::string productPage;
    int32_t offerMode;
    std::atomic<State> state{kIdle};
    uint32_t firstTickTime = 0;
    bool firstTickSeen = false;
    std::unique_ptr<FunctionThread> queryThread;
    std::atomic<bool> queryRunning{false};
    ThreadHandle downloadThread = nullptr;
    CSimpleHTTPDownloader downloader;
    HttpQuery query;
    UpdateServer updateServer = UpdateServer::configured();
    IPlinxSessionListener* listener = nullptr;
    Core::CriticalSection lock;  ///< guards the listener against its clearing
};

/// [query] Asks the update service; true when it offers an update, whose address is then the installer URL.
bool RunUpdateCheck(CPlinxSession& session);
/// "1.0.16" for 0x10010. Returns the characters written; `out` holds at least 12.
int32_t formatVersion(char* out, uint32_t version);
/// [query] Stores the product page in the cache.
void writeUpdateCache(const CPlinxSession& session);
/// [any] The product page from the cache; empty when there is none.
std::string readUpdateCache(const std::string& productName);
/// [any] The cache file of the product; empty when the folder for it is unknown.
std::string updateCachePath(const std::string& productName);
/// [any] Whether a name that a server gave may be a file name on the Desktop.
bool isSafeFileName(std::string_view name);

}  // namespace Plinx

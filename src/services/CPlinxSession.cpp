#include "services/CPlinxSession.h"

#include "CORE/BuildSettings.h"
#include "CORE/FunctionThread.h"
#include "CORE/MessageBoxes.h"
#include "CORE/Paths.h"
#include "CORE/Registry.h"
#include "CORE/Shell.h"
#include "CORE/StringEditing.h"
#include "gui/Clock.h"

#include <cinttypes>
#include <cstdio>
#include <ctime>

namespace Plinx {
namespace {

constexpr std::size_t kMaxNameLength = 128;
constexpr std::string_view kPlainScheme = "http://";

std::atomic<int32_t> sessionCount{0};
std::atomic<int32_t> ownerId{-1};

std::string copyName(const char* name) {
    return name ? std::string(name).substr(0, kMaxNameLength) : std::string();
}

}  // namespace

UpdateServer UpdateServer::configured() {
    return {BuildSettings::kUpdateHost, 80};
}

CPlinxSession::CPlinxSession(int32_t offerMode) : instanceId(sessionCount.fetch_add(1) + 1), offerMode(offerMode) {}

CPlinxSession::~CPlinxSession() {
    downloader.stop();
    query.cancel();
    if (queryThread && queryThread->isOtherThread())
        queryThread->join();
    queryThread.reset();
    waitForHandle(downloadThread);
    closeHandleIfSet(downloadThread);
    if (sessionCount.fetch_sub(1) == 1)
        ownerId = -1;
}

void CPlinxSession::init(const char* product, const char* shortProductName, uint32_t packedVersion) {
    productName = copyName(product);
    shortName = copyName(shortProductName);
    version = packedVersion;
    productPage = readUpdateCache(productName);
}

void CPlinxSession::setInterfaceName(const char* name) {
    interfaceName = name ? name : "";
}

std::string CPlinxSession::registryKey() const {
    return makeRegistryKeyName(kRegistryCompany, productName.c_str());
}

void CPlinxSession::storeCheckTime() const {
    char text[24];
    std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(std::time(nullptr)));
    writeRegistryString(registryKey().c_str(), kLastCheckValue, text);
}

void CPlinxSession::UpdateTick(IPlinxSessionListener* tickListener) {
    if (getState() == kFinished)
        return;
    int32_t owner = ownerId.load();
    if (owner != -1 && owner != instanceId)
        return;
    if (owner == -1 && !ownerId.compare_exchange_strong(owner, instanceId) && owner != instanceId)
        return;

    const uint32_t now = Moxel::getTickCountMs();
    if (!firstTickSeen) {
        firstTickSeen = true;
        firstTickTime = now;
    }
    const State current = getState();
    if (current == kWaiting || now - firstTickTime <= kFirstTickDelayMs)
        return;
    switch (current) {
    case kIdle:
        checkInterval();
        break;
    case kDue:
        startQuery();
        break;
    case kAvailable:
        offer(tickListener);
        break;
    default:
        break;
    }
}

void CPlinxSession::checkInterval() {
    if (updateServer.host.empty()) {  // nothing to ask: the check is never due
        state = kFinished;
        return;
    }
    std::string last;
    readRegistryString(registryKey().c_str(), kLastCheckValue, last, "0");
    const double elapsed = static_cast<double>(std::time(nullptr)) - static_cast<double>(parseDecimal64(last.c_str()));
    state = elapsed > kCheckIntervalSeconds ? kDue : kFinished;
}

void CPlinxSession::startQuery() {
    if (queryRunning)
        return;
    state = kWaiting;
    if (queryThread) {
        queryThread->join();
        queryThread.reset();
    }
    queryRunning = true;
    queryThread = std::make_unique<FunctionThread>([this] {
        const bool available = RunUpdateCheck(*this);
        state.store(available ? kAvailable : kFinished, std::memory_order_release);
        queryRunning = false;
    });
    if (!queryThread->wasStarted())
        queryRunning = false;  // the state stays 3 until a re-arm
}

void CPlinxSession::offer(IPlinxSessionListener* tickListener) {
    state = kWaiting;
    if (!tickListener)
        return;
    if (tickListener->hasUpdateView()) {
        tickListener->showUpdateAvailable();
        return;
    }
    const bool accepted =
        showMessageBox(tickListener->getOwnerWindow(), MessageKind::kYesNo, "Update Available",
                       "A update for %s is available, should it be downloaded to your desktop?", productName.c_str());
    if (accepted)
        startDownload(tickListener);
    else
        storeCheckTime();
    state = kFinished;
}

void CPlinxSession::acceptDownload(bool accepted, IPlinxSessionListener* answeringListener) {
    if (!accepted || !answeringListener || !answeringListener->hasUpdateView() || getState() == kFinished)
        return;
    startDownload(answeringListener);
    state = kFinished;
}

void CPlinxSession::startDownload(IPlinxSessionListener* downloadListener) {
    {
        const Core::ScopedLock held(lock);
        listener = downloadListener;
    }
    downloadThread = createWorkerThread(&CPlinxSession::downloadInstaller, this, ThreadPriority::kBelowNormal);
}

void CPlinxSession::rearm() {
    // The query thread stores its result before it clears the flag: once the flag reads clear, the state read after
    // it is the final one, and a query that has just found nothing is not asked again.
    if (!queryRunning && getState() != kFinished)
        state = kIdle;
}

void CPlinxSession::clearListener() {
    const Core::ScopedLock held(lock);
    listener = nullptr;
}

unsigned long CPlinxSession::downloadInstaller(void* session) {
    static_cast<CPlinxSession*>(session)->download();
    return 0;
}

void CPlinxSession::download() {
    std::string_view url = installerUrl;
    if (url.starts_with(kPlainScheme))
        url.remove_prefix(kPlainScheme.size());
    const std::size_t slash = url.find('/');
    const std::string host(url.substr(0, slash));
    const std::string path(slash == std::string_view::npos ? std::string_view{} : url.substr(slash + 1));
    // The name is the server's: it must be a plain file name, and it is cut off before the name is taken apart.
    const std::string segment = path.substr(path.find_last_of('/') + 1);
    const std::string desktop = getSpecialFolderPath(SpecialFolder::kDesktop);
    if (host.empty() || !isSafeFileName(segment) || desktop.empty()) {
        onDownloadStatus(this, kDownloadFailed, 0.0f);
        return;
    }
    const std::string destination = desktop + getFileName(segment) + getFileExtension(segment);
    downloader.downloadToFile(host.c_str(), updateServer.port, path.c_str(), destination.c_str(), &onDownloadStatus,
                              this);
}

int32_t CPlinxSession::onDownloadStatus(void* context, int32_t code, float value) {
    auto& self = *static_cast<CPlinxSession*>(context);
    const Core::ScopedTryLock held(self.lock);
    if (code == kDownloadFinished)
        self.storeCheckTime();
    if (held && self.listener) {
        switch (code) {
        case kDownloadProgress:
            self.listener->setDownloadProgress(value);
            break;
        case kDownloadFinished:
            self.listener->downloadFinished();
            break;
        case kDownloadFailed:
            self.listener->downloadFailed();
            break;
        default:
            break;
        }
    }
    return 1;
}

}  // namespace Plinx

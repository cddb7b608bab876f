#include "CORE/Shell.h"

#include "CORE/Paths.h"
#include "CORE/Platform.h"
#include "CORE/TextConversion.h"

#include <atomic>

namespace {

constexpr std::size_t kMaxCommandLineUnits = 2047;

constinit std::atomic<Core::ModuleHandle> ownModule{nullptr};

std::string findFolder(SpecialFolder kind) {
    return convertSlashes(SlashKind::kForward, Core::Platform::specialFolder(kind));
}

std::string ownModulePath() {
    return convertSlashes(SlashKind::kForward, Core::Platform::modulePath(Core::moduleHandle()));
}

}  // namespace

std::string getSpecialFolderPath(SpecialFolder kind, const char* relative) {
    std::string path = findFolder(kind);
    if (!path.empty())
        appendSlashIfMissing(path);
    return path + (relative ? relative : "");
}

std::string sdkGetSpecialFolderPath(SpecialFolder kind, const char* relative) {
    const std::string path = findFolder(kind);
    return path.empty() || path.ends_with('/') ? path : path + '/' + (relative ? relative : "");
}

const char* getSpecialFolderPath(std::span<char> out, SpecialFolder kind, const char* relative) {
    static char shared[2048];
    if (out.empty())
        out = shared;
    Core::copyPath(out, getSpecialFolderPath(kind, relative));
    return out.data();
}

void sdkGetSpecialFolderPath(std::span<char> out, SpecialFolder kind, const char* relative) {
    Core::copyPath(out, sdkGetSpecialFolderPath(kind, relative));
}

bool startProcess(const char* commandLine) {
    return Core::toWide(commandLine).size() <= kMaxCommandLineUnits && Core::Platform::createProcess(commandLine);
}

void getModulePath(std::span<char> out) {
    Core::copyPath(out, ownModulePath());
}

void getModuleDirectory(std::span<char> out) {
    const std::string path = ownModulePath();
    Core::copyPath(out, path.substr(0, path.rfind('/')));
}

void Core::setModuleHandle(ModuleHandle module) {
    ownModule = module;
}

Core::ModuleHandle Core::moduleHandle() {
    const ModuleHandle module = ownModule;
    return module ? module : Platform::programModule();
}

#include "editor/presets/ContentLocation.h"

#include "CORE/Paths.h"
#include "CORE/Registry.h"
#include "CORE/Shell.h"

namespace {

std::string valueName(const char* effectName) {
    return std::string("ContentLocation_") + effectName;
}

std::string defaultFolder(const char* effectName) {
    const std::string relative = std::string("Drumlocke/YOX OKJ/") + effectName;
    return sdkGetSpecialFolderPath(SpecialFolder::kCommonProgramFiles, relative.c_str());
}

}  // namespace

std::string GetContentLocation(const char* effectName) {
    const std::string fallback = defaultFolder(effectName);
    std::string folder;
    // The read stores the default itself, and unlike us it can tell a missing value from one that it can't read.
    const bool found = sdkReadRegistryString(Core::productRegistryKey().c_str(), valueName(effectName).c_str(), folder,
                                             fallback.c_str());
    if (found && folder.empty())
        SetContentLocation(effectName, fallback.c_str());
    return folder.empty() ? fallback : folder;
}

void SetContentLocation(const char* effectName, const char* folder) {
    sdkWriteRegistryString(Core::productRegistryKey().c_str(), valueName(effectName).c_str(), folder);
}

std::string toFolderPrefix(std::string folder) {
    folder = convertSlashes(SlashKind::kForward, std::move(folder));
    appendSlashIfMissing(folder);
    return folder;
}

void openInFileExplorer(std::string folder) {
    const std::string explorer = Core::fileExplorerPath();
    if (explorer.empty() || folder.find('"') != std::string::npos)
        return;

    // The trailing separator keeps a file of that name from being run. The explorer takes it literally, also in front
    // of the closing quote.
    folder = convertSlashes(SlashKind::kBackslash, toFolderPrefix(std::move(folder)));
    startProcess(('"' + explorer + "\" \"" + folder + '"').c_str());
}

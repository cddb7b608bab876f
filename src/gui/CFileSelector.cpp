/*
 * Gathers the settings into one request, has the platform show the dialog and keeps the chosen
 * path. The earlier selection is dropped first, so a cancelled run leaves the list empty.
 */
#include "gui/CFileSelector.h"

#include "CORE/Paths.h"
#include "gui/CFrame.h"

namespace Moxel {

void CFileSelector::setInitialDirectory(std::string directory, bool force) {
    initialDirectory = convertSlashes(SlashKind::kBackslash, std::move(directory));
    forceInitialDirectory = force;
}

bool CFileSelector::run(Mode mode) {
    selectedPaths.clear();
    std::optional<std::string> filter = filterText();
    if (!filter)
        return false;

    // Holds the frame across the dialog, so that isClosed can still be asked if the host closes
    // the editor meanwhile.
    const SharedPointer<CFrame> frame(owner);
    std::optional<std::string> path =
        showFileDialog({.mode = mode,
                        .frameWindow = frame ? frame->getPlatformFrame()->getWindowHandle() : nullptr,
                        .title = mode == Mode::Folder ? "Select a folder" : title,
                        .directory = startDirectory(mode),
                        .fileName = defaultFileName,
                        .filter = std::move(*filter)});
    if (!path || (frame && frame->isClosed()))
        return false;

    if (mode != Mode::Folder)
        lastDirectory = getDirectory(*path);
    selectedPaths.push_back(std::move(*path));
    return true;
}

/// Nothing when a type has no extension.
std::optional<std::string> CFileSelector::filterText() const {
    std::string text;
    for (const CFileTypeFilter& type : fileTypes) {
        if (type.extensions.empty())
            return std::nullopt;
        std::string pattern;
        for (const std::string& extension : type.extensions)
            pattern += (pattern.empty() ? "*." : ";*.") + extension;
        if (!text.empty())
            text += {';', '\0'};
        // Gives "Impulse Samples (*.wav;*.aif)", a NUL and "*.wav;*.aif". The NULs are added as
        // characters, because a string literal would end at them.
        text += type.description + " (" + pattern + ")" + '\0' + pattern;
    }
    return text + '\0' + '\0';
}

std::string CFileSelector::startDirectory(Mode mode) const {
    // Without an initial directory the last one is not used either, and the system chooses.
    const bool resumes =
        mode != Mode::Folder && !forceInitialDirectory && !lastDirectory.empty() && !initialDirectory.empty();
    return resumes ? lastDirectory : initialDirectory;
}

}  // namespace Moxel

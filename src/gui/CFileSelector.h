#pragma once

#include "gui/CFileTypeFilter.h"

#include <optional>

namespace Moxel {

class CFrame;

/// [gui] Runs the system's save, open and folder dialogs. Paths are UTF-8, and come back with '\' separators.
class CFileSelector {
public:
    /// The save dialog adds no extension and does not ask before overwriting.
    enum class Mode { Save = 0, Open = 1, Folder = 2 };

    /// The dialogs belong to the host's window around the frame, which may be null.
    explicit CFileSelector(CFrame* ownerFrame) : owner(ownerFrame) {}

    void addFileType(CFileTypeFilter type) { fileTypes.push_back(std::move(type)); }
    void setTitle(std::string text) { title = std::move(text); }
    /// Unless forced, a later run starts where the last file was chosen.
    void setInitialDirectory(std::string directory, bool force = true);
    void setDefaultFileName(std::string name) { defaultFileName = std::move(name); }

    /// Shows the dialog and waits; true when a path was chosen. The host may close the editor meanwhile, which counts
    /// as cancelling: a view holds a reference on itself across the call and does nothing after false.
    bool run(Mode mode);
    /// The one path of the last run, or nothing.
    const std::vector<std::string>& getSelectedFiles() const { return selectedPaths; }

private:
    std::optional<std::string> filterText() const;
    std::string startDirectory(Mode mode) const;

    CFrame* owner;
    std::vector<CFileTypeFilter> fileTypes;
    std::vector<std::string> selectedPaths;
    std::string lastDirectory;
    std::string defaultFileName;
    std::string initialDirectory;
    std::string title;
    bool forceInitialDirectory = true;
};

/// A dialog as the platform is asked for it. Empty texts leave the choice to the system.
struct FileDialogRequest {
    CFileSelector::Mode mode = CFileSelector::Mode::Open;
    void* frameWindow = nullptr;
    std::string title;
    std::string directory;
    std::string fileName;
    std::string filter;  ///< descriptions and patterns in turn, each ended by a NUL, and one more NUL
};

/// [gui] Defined by the platform. Nothing when the dialog was cancelled or failed.
std::optional<std::string> showFileDialog(const FileDialogRequest& request);

}  // namespace Moxel

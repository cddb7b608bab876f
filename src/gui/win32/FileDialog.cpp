/*
 * Shows the Windows file and folder dialogs and returns the chosen path as UTF-8, or nothing when
 * the user cancels or the dialog fails. showFileDialog sends folder requests to the shell's folder
 * browser and the rest to the open or save dialog. Each call keeps its strings and buffers on its
 * own stack until the dialog has closed, because the dialog structures hold bare pointers to them.
 */
#include "gui/CFileSelector.h"

#include "CORE/Shell.h"
#include "CORE/TextConversion.h"

#include <windows.h>

#include <commdlg.h>
#include <shlobj.h>

#include <array>

namespace Moxel {
namespace {

using PathBuffer = std::array<wchar_t, MAX_PATH>;

HWND hostWindowOf(const FileDialogRequest& request) {
    return request.frameWindow ? GetParent(static_cast<HWND>(request.frameWindow)) : nullptr;
}

// Null asks the file dialog for its default title or starting folder.
const wchar_t* nullIfEmpty(const std::wstring& text) {
    return text.empty() ? nullptr : text.c_str();
}

std::optional<std::string> chooseFile(const FileDialogRequest& request) {
    const std::wstring filter = Core::toWide(request.filter);
    const std::wstring directory = Core::toWide(request.directory);
    const std::wstring title = Core::toWide(request.title);
    PathBuffer path{};
    // One element is held back: of MAX_PATH (260) the dialog may fill 259, and the last keeps the
    // zero from path{}, so the text read below is terminated.
    const std::span<wchar_t> room(path.data(), path.size() - 1);
    utf8ToWideBounded(request.fileName.c_str(), room);

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = hostWindowOf(request);
    dialog.hInstance = static_cast<HINSTANCE>(Core::moduleHandle());
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = room.data();
    dialog.nMaxFile = static_cast<DWORD>(room.size());
    dialog.lpstrInitialDir = nullIfEmpty(directory);
    dialog.lpstrTitle = nullIfEmpty(title);
    dialog.Flags = OFN_HIDEREADONLY | OFN_EXPLORER | OFN_ENABLESIZING;

    // Folder requests are turned off in showFileDialog, so what is not Save here is an open
    // dialog.
    const auto show = request.mode == CFileSelector::Mode::Save ? GetSaveFileNameW : GetOpenFileNameW;
    if (!show(&dialog))
        return std::nullopt;
    return Core::toUtf8(path.data());
}

int CALLBACK browseFolderCallback(HWND window, UINT message, LPARAM selection, LPARAM initialDirectory) {
    PathBuffer path{};
    // TRUE says that the last argument is a path string, here the directory from chooseFolder, and
    // not an item list.
    if (message == BFFM_INITIALIZED)
        SendMessageW(window, BFFM_SETSELECTIONW, TRUE, initialDirectory);
    else if (message == BFFM_SELCHANGED && SHGetPathFromIDListW(reinterpret_cast<LPITEMIDLIST>(selection), path.data()))
        SendMessageW(window, BFFM_SETSTATUSTEXTW, 0, reinterpret_cast<LPARAM>(path.data()));
    return 0;
}

std::optional<std::string> chooseFolder(const FileDialogRequest& request) {
    const std::wstring directory = Core::toWide(request.directory);
    const std::wstring title = Core::toWide(request.title);
    PathBuffer path{};

    BROWSEINFOW dialog{};
    dialog.hwndOwner = hostWindowOf(request);
    dialog.pszDisplayName = path.data();
    dialog.lpszTitle = title.c_str();
    dialog.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    dialog.lpfn = browseFolderCallback;
    dialog.lParam = reinterpret_cast<LPARAM>(directory.c_str());

    const LPITEMIDLIST folder = SHBrowseForFolderW(&dialog);
    // The full path replaces the display name that the browser left in the buffer. It has to be
    // read before the item list is freed, which is the caller's duty; the list is null after a
    // cancel.
    const bool chosen = folder && SHGetPathFromIDListW(folder, path.data());
    CoTaskMemFree(folder);
    if (!chosen)
        return std::nullopt;
    return Core::toUtf8(path.data());
}

}  // namespace

std::optional<std::string> showFileDialog(const FileDialogRequest& request) {
    return request.mode == CFileSelector::Mode::Folder ? chooseFolder(request) : chooseFile(request);
}

}  // namespace Moxel

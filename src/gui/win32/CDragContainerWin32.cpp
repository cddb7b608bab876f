#include "gui/win32/CDragContainerWin32.h"

#include "CORE/Strings.h"
#include "CORE/TextConversion.h"

#include <shellapi.h>
#include <shlobj.h>

#include <array>

namespace Moxel {
namespace {

using Microsoft::WRL::ComPtr;

constexpr UINT kCountFiles = 0xFFFFFFFF;
constexpr DWORD kResolveTimeoutMs = 500;

/// One format of a data object, for as long as this lives.
class Medium {
public:
    Medium(IDataObject& data, CLIPFORMAT format) {
        FORMATETC wanted{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        obtained = data.GetData(&wanted, &medium) == S_OK;
    }
    ~Medium() {
        if (obtained)
            ReleaseStgMedium(&medium);
    }
    Medium(const Medium&) = delete;
    Medium& operator=(const Medium&) = delete;

    /// Null when the format is not offered.
    HGLOBAL memory() const { return obtained && medium.tymed == TYMED_HGLOBAL ? medium.hGlobal : nullptr; }

private:
    STGMEDIUM medium{};
    bool obtained = false;
};

std::optional<std::string> shortcutTarget(const std::wstring& shortcut) {
    ComPtr<IShellLinkW> link;
    ComPtr<IPersistFile> file;
    std::array<wchar_t, 2048> target{};
    const bool resolved =
        SUCCEEDED(
            CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(link.GetAddressOf()))) &&
        SUCCEEDED(link.As(&file)) && SUCCEEDED(file->Load(shortcut.c_str(), STGM_READ)) &&
        SUCCEEDED(link->Resolve(nullptr, SLR_NO_UI | SLR_ANY_MATCH | kResolveTimeoutMs << 16)) &&
        link->GetPath(target.data(), static_cast<int>(target.size()), nullptr, SLGP_SHORTPATH) == S_OK;
    if (!resolved)
        return std::nullopt;
    return Core::toUtf8(target.data());
}

std::optional<std::string> readFile(HGLOBAL memory, UINT index) {
    const auto files = static_cast<HDROP>(memory);
    std::wstring widePath(DragQueryFileW(files, index, nullptr, 0), L'\0');
    if (!DragQueryFileW(files, index, widePath.data(), static_cast<UINT>(widePath.size() + 1)))
        return std::nullopt;
    const std::string path = Core::toUtf8(widePath);
    return hasExtension(path.c_str(), ".lnk") ? shortcutTarget(widePath).value_or(path) : path;
}

std::optional<std::string> readText(HGLOBAL memory) {
    const auto* bytes = static_cast<const char*>(GlobalLock(memory));
    if (!bytes)
        return std::nullopt;
    std::string text(bytes, GlobalSize(memory));
    GlobalUnlock(memory);
    return text;
}

}  // namespace

CDragContainerWin32::CDragContainerWin32(IDataObject* dragged) : data(dragged) {
    if (!dragged)
        return;
    if (const Medium files(*dragged, CF_HDROP); files.memory()) {
        type = Type::File;
        count = static_cast<std::int32_t>(DragQueryFileW(static_cast<HDROP>(files.memory()), kCountFiles, nullptr, 0));
    } else if (Medium(*dragged, CF_TEXT).memory()) {
        type = Type::Text;
        count = 1;
    } else {
        type = Type::Other;
    }
}

std::optional<std::string> CDragContainerWin32::readItem(std::int32_t index) const {
    const Medium medium(*data.Get(), type == Type::File ? CF_HDROP : CF_TEXT);
    if (!medium.memory())
        return std::nullopt;
    return type == Type::File ? readFile(medium.memory(), index) : readText(medium.memory());
}

}  // namespace Moxel

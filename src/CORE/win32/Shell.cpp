#include "CORE/Shell.h"

#include "CORE/Platform.h"
#include "CORE/TextConversion.h"
#include "CORE/Threads.h"

#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>

void openWithShell(const char* fileOrAddress) {
    const std::wstring file = Core::toWide(fileOrAddress);
    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof request;
    request.fMask = SEE_MASK_NOCLOSEPROCESS;
    request.lpVerb = L"open";
    request.lpFile = file.c_str();
    request.nShow = SW_SHOWNORMAL;
    ShellExecuteExW(&request);
    closeHandleIfSet(request.hProcess);
}

std::string Core::webBrowserPath() {
    wchar_t path[MAX_PATH];
    DWORD units = MAX_PATH;
    return AssocQueryStringW(0, ASSOCSTR_EXECUTABLE, L"http", L"open", path, &units) == S_OK ? toUtf8(path) : "";
}

std::string Core::fileExplorerPath() {
    wchar_t folder[MAX_PATH];
    const UINT units = GetSystemWindowsDirectoryW(folder, MAX_PATH);
    return units > 0 && units < MAX_PATH ? toUtf8(folder) + "\\explorer.exe" : "";
}

namespace Core::Platform {

std::string specialFolder(SpecialFolder kind) {
    constexpr int kFolderIds[] = {CSIDL_DESKTOPDIRECTORY, CSIDL_PROGRAM_FILES_COMMONX86, CSIDL_COMMON_DOCUMENTS,
                                  CSIDL_COMMON_APPDATA};
    const auto index = static_cast<std::size_t>(kind);
    LPITEMIDLIST location = nullptr;
    if (index >= std::size(kFolderIds) || FAILED(SHGetSpecialFolderLocation(nullptr, kFolderIds[index], &location)))
        return {};
    wchar_t path[MAX_PATH];
    const bool found = SHGetPathFromIDListW(location, path);
    ILFree(location);
    return found ? toUtf8(path) : "";
}

bool createProcess(const std::string& commandLine) {
    std::wstring writableLine = toWide(commandLine);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, writableLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return true;
}

ModuleHandle programModule() {
    return GetModuleHandleW(nullptr);
}

std::string modulePath(ModuleHandle module) {
    wchar_t path[MAX_PATH];
    const DWORD units = GetModuleFileNameW(static_cast<HMODULE>(module), path, MAX_PATH);
    return units < MAX_PATH ? toUtf8({path, units}) : "";
}

std::span<const uint8_t> findResource(ModuleHandle module, const std::string& name) {
    constexpr WORD kRawDataType = 10;  // RT_RCDATA, whose macro is wide only with UNICODE defined
    const auto library = static_cast<HMODULE>(module);
    const HRSRC found = FindResourceW(library, toWide(name).c_str(), MAKEINTRESOURCEW(kRawDataType));
    const HGLOBAL loaded = found ? LoadResource(library, found) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    return {static_cast<const uint8_t*>(data), data ? SizeofResource(library, found) : 0};
}

uint32_t userLocaleId() {
    return GetUserDefaultLCID();
}

}  // namespace Core::Platform

#include "services/SupportReport.h"

#include "CORE/TextConversion.h"

#include <windows.h>

#include <vector>

namespace Plinx::SystemFacts {
namespace {

template <class Function>
Function lookUp(const wchar_t* module, const char* name) {
    const HMODULE loaded = GetModuleHandleW(module);
    return loaded ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(loaded, name))) : nullptr;
}

OsVersion::Processor processorOf(WORD architecture) {
    switch (architecture) {
    case PROCESSOR_ARCHITECTURE_AMD64:
        return OsVersion::Processor::kX64;
    case PROCESSOR_ARCHITECTURE_INTEL:
        return OsVersion::Processor::kX86;
    case PROCESSOR_ARCHITECTURE_IA64:
        return OsVersion::Processor::kItanium;
    default:
        return OsVersion::Processor::kOther;
    }
}

/// A value of at most 127 characters; empty when it can't be read.
std::string registryText(HKEY key, const wchar_t* name) {
    wchar_t value[128] = {};
    DWORD size = sizeof value - sizeof(wchar_t);
    DWORD type = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        return {};
    return Core::toUtf8(value);
}

}  // namespace

std::optional<OsVersion> operatingSystem() {
    OSVERSIONINFOEXW info{};
    info.dwOSVersionInfoSize = sizeof info;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&info)))
        return std::nullopt;
#pragma GCC diagnostic pop
    SYSTEM_INFO system{};
    using NativeInfo = void(WINAPI*)(SYSTEM_INFO*);
    if (const auto native = lookUp<NativeInfo>(L"kernel32.dll", "GetNativeSystemInfo"))
        native(&system);
    else
        GetSystemInfo(&system);

    OsVersion os;
    os.platform = info.dwPlatformId;
    os.major = info.dwMajorVersion;
    os.minor = info.dwMinorVersion;
    os.build = info.dwBuildNumber;
    os.suites = info.wSuiteMask;
    os.productType = info.wProductType;
    os.servicePack = Core::toUtf8(info.szCSDVersion);
    os.serverR2 = GetSystemMetrics(SM_SERVERR2) != 0;
    os.processor = processorOf(system.wProcessorArchitecture);
    using ProductInfo = BOOL(WINAPI*)(DWORD, DWORD, DWORD, DWORD, DWORD*);
    if (const auto productInfo = lookUp<ProductInfo>(L"kernel32.dll", "GetProductInfo"); productInfo && os.major == 6) {
        DWORD type = 0;
        if (productInfo(os.major, os.minor, 0, 0, &type))
            os.productInfo = type;
    }
    return os;
}

std::optional<ProcessorDescription> processor() {
    HKEY key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Hardware\\Description\\System\\CentralProcessor\\0", 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return std::nullopt;
    ProcessorDescription cpu{registryText(key, L"ProcessorNameString"), registryText(key, L"Identifier"),
                             registryText(key, L"VendorIdentifier")};
    RegCloseKey(key);
    return cpu;
}

uint64_t installedMemory() {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    return GlobalMemoryStatusEx(&status) ? status.ullTotalPhys : 0;
}

std::string executablePath() {
    std::vector<wchar_t> path(32768);
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    return Core::toUtf8(std::wstring_view(path.data(), length));
}

std::optional<HostVersion> hostVersion() {
    using InfoSize = DWORD(WINAPI*)(LPCSTR, LPDWORD);
    using Info = BOOL(WINAPI*)(LPCSTR, DWORD, DWORD, LPVOID);
    using Query = BOOL(WINAPI*)(LPCVOID, LPCSTR, LPVOID*, PUINT);
    // The library is only used when the host has loaded it already.
    const auto infoSize = lookUp<InfoSize>(L"version.dll", "GetFileVersionInfoSizeA");
    const auto info = lookUp<Info>(L"version.dll", "GetFileVersionInfoA");
    const auto query = lookUp<Query>(L"version.dll", "VerQueryValueA");
    char executable[MAX_PATH] = {};
    if (!infoSize || !info || !query || !GetModuleFileNameA(nullptr, executable, MAX_PATH))
        return std::nullopt;
    const DWORD size = infoSize(executable, nullptr);
    if (size == 0)
        return std::nullopt;
    std::vector<char> block(size);
    struct Translation {
        WORD language;
        WORD codePage;
    };
    Translation* translations = nullptr;
    UINT length = 0;
    if (!info(executable, 0, size, block.data()) ||
        !query(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations), &length) ||
        length < sizeof(Translation))
        return std::nullopt;
    const auto text = [&](const char* name) -> std::string {
        char path[128];
        std::snprintf(path, sizeof path, "\\StringFileInfo\\%04x%04x\\%s", translations->language,
                      translations->codePage, name);
        char* value = nullptr;
        UINT count = 0;
        if (!query(block.data(), path, reinterpret_cast<void**>(&value), &count) || !value)
            return "unknown";
        return std::string(value, strnlen(value, 255));
    };
    return HostVersion{text("ProductName"), text("CompanyName"), text("ProductVersion")};
}

}  // namespace Plinx::SystemFacts

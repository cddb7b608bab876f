#include "CORE/Platform.h"
#include "CORE/TextConversion.h"

#include <windows.h>

namespace Core::Platform {

RegistryValue readRegistry(Hive hive, const char* key, const char* name) {
    // One unit more than the registry may fill: it doesn't promise a terminator.
    wchar_t data[kMaxRegistryUnits + 2] = {};
    DWORD size = sizeof data - sizeof(wchar_t);
    DWORD type = REG_NONE;
    HKEY opened = nullptr;
    const HKEY root = hive == Hive::kUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    LSTATUS status = RegOpenKeyExW(root, toWide(key).c_str(), 0, KEY_QUERY_VALUE, &opened);
    if (status == ERROR_SUCCESS) {
        status = RegQueryValueExW(opened, toWide(name).c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
        RegCloseKey(opened);
    }

    RegistryValue value;
    value.exists = status != ERROR_FILE_NOT_FOUND;
    if (status == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ) && wcslen(data) <= kMaxRegistryUnits)
        value.text = toUtf8(data);
    return value;
}

bool writeUserRegistry(const char* key, const char* name, const std::string& text) {
    HKEY opened = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, toWide(key).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                        &opened, nullptr) != ERROR_SUCCESS)
        return false;
    RegFlushKey(HKEY_CURRENT_USER);
    const std::wstring data = toWide(text);
    const LSTATUS status = RegSetValueExW(opened, toWide(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                                          static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(opened);
    RegFlushKey(HKEY_CURRENT_USER);
    return status == ERROR_SUCCESS;
}

}  // namespace Core::Platform

#pragma once

#include <span>
#include <string>

// Settings are string values in the user's hive. Reading falls back to the machine's hive, which an installer may
// fill, and copies what it finds there; a value found nowhere is created from the default. A value that is no
// string, or longer than 259 UTF-16 units, reads as missing but is never overwritten by a read. Any thread may call.

/// The key "Software\<company>\<product>\".
std::string makeRegistryKeyName(const char* company, const char* product);
const char* makeRegistryKeyName(std::span<char> out, const char* company, const char* product);

/// True when the value was stored.
bool writeRegistryString(const char* keyPath, const char* valueName, const char* value);
/// True when the value was found. Otherwise `out` is the default, or empty for a null default, which isn't stored.
bool readRegistryString(const char* keyPath, const char* valueName, std::string& out, const char* defaultValue);

/// The same, except that these two never store an empty text.
bool sdkWriteRegistryString(const char* keyPath, const char* valueName, const char* value);
bool sdkReadRegistryString(const char* keyPath, const char* valueName, std::string& out, const char* defaultValue);

namespace Core {

/// The key of all our settings.
std::string productRegistryKey();

}  // namespace Core

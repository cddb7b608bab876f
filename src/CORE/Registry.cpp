#include "CORE/Registry.h"

#include "CORE/Format.h"
#include "CORE/Paths.h"
#include "CORE/Platform.h"

using namespace Core::Platform;

namespace {

using Writer = bool (*)(const char* keyPath, const char* valueName, const char* value);

bool readSetting(const char* keyPath, const char* valueName, std::string& out, const char* defaultValue, Writer write) {
    const RegistryValue user = readRegistry(Hive::kUser, keyPath, valueName);
    if (user.text) {
        out = *user.text;
        return true;
    }
    const RegistryValue machine = readRegistry(Hive::kMachine, keyPath, valueName);
    out = machine.text.value_or(defaultValue ? defaultValue : "");
    // A stored default would also hide a machine-wide value that we can't read.
    if (!user.exists && (machine.text || (defaultValue && !machine.exists)))
        write(keyPath, valueName, out.c_str());
    return machine.text.has_value();
}

}  // namespace

std::string makeRegistryKeyName(const char* company, const char* product) {
    return Core::format("Software\\%s\\%s\\", company, product);
}

const char* makeRegistryKeyName(std::span<char> out, const char* company, const char* product) {
    Core::copyPath(out, makeRegistryKeyName(company, product));
    return out.data();
}

bool writeRegistryString(const char* keyPath, const char* valueName, const char* value) {
    return writeUserRegistry(keyPath, valueName, value);
}

bool readRegistryString(const char* keyPath, const char* valueName, std::string& out, const char* defaultValue) {
    return readSetting(keyPath, valueName, out, defaultValue, writeRegistryString);
}

bool sdkWriteRegistryString(const char* keyPath, const char* valueName, const char* value) {
    return *value != '\0' && writeRegistryString(keyPath, valueName, value);
}

bool sdkReadRegistryString(const char* keyPath, const char* valueName, std::string& out, const char* defaultValue) {
    return readSetting(keyPath, valueName, out, defaultValue, sdkWriteRegistryString);
}

std::string Core::productRegistryKey() {
    return makeRegistryKeyName("DRUMLOCKE", "YOX OKJ");
}

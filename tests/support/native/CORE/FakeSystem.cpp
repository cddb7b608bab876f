/*
 * Keeps an imitated Windows in one process-wide State and serves it from two sides. Tests arrange
 * and inspect it through the FakeSystem functions, while the program reaches the same registry,
 * box answers and folders through Core::Platform. Access goes through a Locked object, which holds
 * a mutex for as long as it lives. That mutex isn't recursive, so code that holds a Locked must
 * not call a function that makes another. Some of the remaining calls, such as userName, just
 * return fixed answers.
 */
#include "support/native/CORE/FakeSystem.h"

#include "CORE/Platform.h"
#include "CORE/Strings.h"
#include "CORE/TextConversion.h"
#include "support/TempFolder.h"

#include <deque>
#include <map>
#include <mutex>

namespace {

using FakeSystem::Answer;

struct State {
    std::map<std::string, std::string> registry;
    std::deque<Answer> answers;
    std::vector<FakeSystem::ShownBox> boxes;
    std::vector<std::string> opened, started;
    std::map<SpecialFolder, std::string> folders;
    std::optional<TempFolder> home;  // made when a special folder is first asked for
};

/// The state, locked while this object lives.
class Locked {
public:
    // In `Locked()->member` the temporary lives until the end of the full expression, so the mutex
    // also covers the copying of a returned container.
    State* operator->() { return &*state(); }
    // Replaces the whole State, temporary home included; the next request for a special folder
    // makes a new home.
    void reset() { state().emplace(); }

private:
    static std::optional<State>& state() {
        static std::optional<State> instance(std::in_place);
        return instance;
    }

    static inline std::mutex mutex;
    std::lock_guard<std::mutex> held{mutex};
};

/// The registry ignores case, and a trailing backslash on a key.
std::string valuePath(FakeSystem::Hive hive, const std::string& key, const std::string& name) {
    // For the user hive, key "Software\Foo" and name "Bar" give "user\software\foo\bar", with or
    // without a backslash after Foo. Reads and writes both build their map key here, so they
    // always agree.
    std::string path = hive == FakeSystem::Hive::kUser ? "user\\" : "machine\\";
    path += key + (key.ends_with('\\') ? "" : "\\") + name;
    toLowerInPlace(path);
    return path;
}

Answer decline(unsigned style) {
    constexpr unsigned kButtonBits = 0xF;
    // The low four bits of the style select the set of buttons; the other bits are masked off, so
    // that icons and similar flags don't disturb the choice.
    switch (style & kButtonBits) {
    case Core::Platform::kButtonsOk:
        return Answer::kOk;
    case Core::Platform::kButtonsYesNo:
        return Answer::kNo;
    default:
        return Answer::kCancel;
    }
}

}  // namespace

namespace FakeSystem {

void reset() {
    Locked().reset();
    limitDiskSpace(std::nullopt);
    sealDirectories(false);
    delayEvents(0);
}

void answerNextBox(Answer answer) {
    Locked()->answers.push_back(answer);
}

std::vector<ShownBox> shownBoxes() {
    return Locked()->boxes;
}

std::vector<std::string> openedWithShell() {
    return Locked()->opened;
}

std::vector<std::string> startedProcesses() {
    return Locked()->started;
}

void setRegistryValue(Hive hive, const std::string& key, const std::string& name, const std::string& value) {
    Locked()->registry[valuePath(hive, key, name)] = value;
}

std::optional<std::string> registryValue(Hive hive, const std::string& key, const std::string& name) {
    Locked state;
    const auto found = state->registry.find(valuePath(hive, key, name));
    return found == state->registry.end() ? std::nullopt : std::optional(found->second);
}

void setSpecialFolder(SpecialFolder kind, const std::string& path) {
    Locked()->folders[kind] = path;
}

}  // namespace FakeSystem

void openWithShell(const char* fileOrAddress) {
    Locked()->opened.emplace_back(fileOrAddress);
}

std::string Core::webBrowserPath() {
    return "C:\\Program Files\\Browser\\browser.exe";
}

std::string Core::fileExplorerPath() {
    return "C:\\Windows\\explorer.exe";
}

namespace Core::Platform {

RegistryValue readRegistry(Hive hive, const char* key, const char* name) {
    const auto text = FakeSystem::registryValue(
        hive == Hive::kUser ? FakeSystem::Hive::kUser : FakeSystem::Hive::kMachine, key, name);
    // The first field tells whether the value exists, the second holds its text only if that fits
    // into kMaxRegistryUnits wide units. A value that is too long thus reads as present but
    // without text.
    return {text.has_value(), text && toWide(*text).size() <= kMaxRegistryUnits ? text : std::nullopt};
}

bool writeUserRegistry(const char* key, const char* name, const std::string& text) {
    FakeSystem::setRegistryValue(FakeSystem::Hive::kUser, key, name, text);
    return true;
}

int showBox(WindowHandle owner, const std::string& caption, const std::string& text, unsigned style,
            const ButtonLabels& labels) {
    Locked state;
    state->boxes.push_back({owner, caption, text, style, {labels.begin(), labels.end()}});
    // Empty labels are dropped from the record, so a test sees only the buttons that were given a
    // text of their own.
    std::erase(state->boxes.back().labels, "");
    if (state->answers.empty())
        return static_cast<int>(decline(style));
    const Answer answer = state->answers.front();
    state->answers.pop_front();
    return static_cast<int>(answer);
}

WindowHandle activeWindow() {
    return nullptr;
}

std::string specialFolder(SpecialFolder kind) {
    constexpr const char* kNames[] = {"Desktop", "Common Files", "Documents", "ProgramData"};
    const auto index = static_cast<std::size_t>(kind);
    Locked state;
    // A folder set by the test wins, even an empty one. A kind beyond the named ones also ends
    // here, where operator[] adds an empty path and returns it.
    if (state->folders.contains(kind) || index >= std::size(kNames))
        return state->folders[kind];
    if (!state->home)
        state->home.emplace();
    // Repeated calls are fine: create_directory leaves an existing directory alone and reports no
    // error.
    std::filesystem::create_directory(state->home->locate(kNames[index]));
    return state->home->path(kNames[index]);
}

bool createProcess(const std::string& commandLine) {
    Locked()->started.push_back(commandLine);
    // An empty command line is recorded too, but reported as a failed start.
    return !commandLine.empty();
}

ModuleHandle programModule() {
    return nullptr;
}

std::string modulePath(ModuleHandle) {
    // On Linux this link leads to the running executable, whatever module was asked for.
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

std::span<const uint8_t> findResource(ModuleHandle, const std::string&) {
    return {};
}

uint32_t userLocaleId() {
    constexpr uint32_t kUsEnglish = 0x0409;
    return kUsEnglish;
}

bool isAdministrator() {
    return false;
}

std::string userName() {
    return "musician";
}

}  // namespace Core::Platform

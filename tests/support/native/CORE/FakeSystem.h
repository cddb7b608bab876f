#pragma once

#include "CORE/Shell.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

/// Controls the doubles that stand in for Windows in the native build. Files are real; the registry is in memory;
/// the special folders lie in a temporary folder of this process. Any thread may call.
namespace FakeSystem {

/// Forgets the registry, all that was recorded and all that was arranged, and empties the special folders.
void reset();

/// The values are those of Windows.
enum class Answer { kNotShown = 0, kOk = 1, kCancel = 2, kYes = 6, kNo = 7 };

struct ShownBox {
    void* owner;
    std::string caption;
    std::string text;
    unsigned style;  ///< The MB_ flags of Windows.
    std::vector<std::string> labels;
};

/// Queues the answer to a message box. When none is queued, the user declines: No, Cancel or the only button.
void answerNextBox(Answer answer);
std::vector<ShownBox> shownBoxes();

/// What was given to `openWithShell` and to `startProcess`; nothing is really started.
std::vector<std::string> openedWithShell();
std::vector<std::string> startedProcesses();

enum class Hive { kUser, kMachine };
void setRegistryValue(Hive hive, const std::string& key, const std::string& name, const std::string& value);
std::optional<std::string> registryValue(Hive hive, const std::string& key, const std::string& name);

/// An empty path makes the look-up fail.
void setSpecialFolder(SpecialFolder kind, const std::string& path);

/// Fills the disk: only so many more bytes can be written to files. None lifts the limit.
void limitDiskSpace(std::optional<std::size_t> bytes);

/// While sealed, every directory lists as empty and its removal is only pretended, so that no deletion of a tree can
/// reach a real file.
void sealDirectories(bool sealed);

/// Makes the setting of an event take so long, as if its thread were pre-empted.
void delayEvents(int milliseconds);

}  // namespace FakeSystem

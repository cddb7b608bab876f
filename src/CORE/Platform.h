#pragma once

#include "CORE/MessageBoxes.h"
#include "CORE/Shell.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// The primitives on which the rest of this folder is built: defined in win32/, and by doubles in the native build.
/// Texts are UTF-8. Code outside this folder has no need of them.
namespace Core::Platform {

using EventHandle = void*;

EventHandle createEvent();
void destroyEvent(EventHandle event);
void setEvent(EventHandle event);
void resetEvent(EventHandle event);
/// False when the time ran out.
bool waitForEvent(EventHandle event, uint32_t milliseconds);

using FileHandle = void*;

enum class FileAccess { kRead, kTruncate, kOverwrite, kCreateNew };

struct OpenOptions {
    FileAccess access = FileAccess::kRead;
    bool shareRead = false;
    bool shareWrite = false;
    bool shareDelete = false;  ///< Others may rename, replace or delete the file meanwhile.
    bool randomAccess = false;
    bool renamable = false;  ///< The handle can give the file another name, with `moveOpenFile`.
};

/// Null on failure, and for a directory.
FileHandle openFile(const std::string& path, const OpenOptions& options);
uint32_t readFile(FileHandle file, void* out, uint32_t count);
uint32_t writeFile(FileHandle file, const void* data, uint32_t count);
bool seekFile(FileHandle file, int64_t position);
/// -1 on failure.
int64_t fileLength(FileHandle file);
bool flushFile(FileHandle file);
bool closeFile(FileHandle file);

struct FileStatus {
    int64_t size;
    int64_t modifiedUnixSeconds;
    bool isDirectory;
    bool isReadOnly;
};

struct DirectoryEntry {
    std::string name;
    bool isDirectory;
    bool isHidden;
    bool isSystem;
};

enum class IfTargetExists { kFail, kReplace };

/// A busy target is open elsewhere, or being replaced by someone else, and may be free again a moment later.
enum class MoveResult { kMoved, kTargetBusy, kFailed };

std::optional<FileStatus> fileStatus(const std::string& path);
bool isLink(const std::string& path);
/// With "." and "..". The path ends in a separator, or is empty for the current directory.
std::vector<DirectoryEntry> listDirectory(const std::string& path);
bool makeDirectory(const std::string& path);
bool removeDirectory(const std::string& path);
bool removeFile(const std::string& path);
bool moveFile(const std::string& from, const std::string& to, IfTargetExists policy);
/// Gives a file opened `renamable` the new name, in place of any file that has it. The file stays open.
MoveResult moveOpenFile(FileHandle file, const std::string& to);

/// The execute, write and read bits that the path's access list grants to the current user.
int grantedAccess(const std::string& path);
bool isAdministrator();
std::string userName();

enum class Hive { kUser, kMachine };

/// A value may exist and still have no text: it is of another type, too long, or may not be read.
struct RegistryValue {
    bool exists = false;
    std::optional<std::string> text;
};

inline constexpr std::size_t kMaxRegistryUnits = 259;

RegistryValue readRegistry(Hive hive, const char* key, const char* name);
bool writeUserRegistry(const char* key, const char* name, const std::string& text);

/// The MB_ flags of Windows.
enum BoxStyle : unsigned {
    kButtonsOk = 0x0,
    kButtonsOkCancel = 0x1,
    kButtonsYesNoCancel = 0x3,
    kButtonsYesNo = 0x4,
    kIconStop = 0x10,
    kIconQuestion = 0x20,
    kIconExclamation = 0x30,
    kInFrontOfAll = 0x51000,
};

/// The ID values of Windows.
enum BoxAnswer : int { kAnswerNone = 0, kAnswerOk = 1, kAnswerCancel = 2, kAnswerYes = 6, kAnswerNo = 7 };

/// For OK or Yes, for No and for Cancel. An empty label leaves the system's own.
using ButtonLabels = std::array<std::string, 3>;

int showBox(WindowHandle owner, const std::string& caption, const std::string& text, unsigned style,
            const ButtonLabels& labels = {});
WindowHandle activeWindow();

/// Empty when the folder can't be found.
std::string specialFolder(SpecialFolder kind);
bool createProcess(const std::string& commandLine);
ModuleHandle programModule();
std::string modulePath(ModuleHandle module);
/// An `RT_RCDATA` resource; without data when there is none.
std::span<const uint8_t> findResource(ModuleHandle module, const std::string& name);
uint32_t userLocaleId();

}  // namespace Core::Platform

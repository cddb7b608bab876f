#pragma once

#include <span>
#include <string>
#include <string_view>

// Paths are UTF-8. We write '/', and accept '\' as well. Any thread may call, except where a result lives in a
// static buffer. A result that doesn't fit a caller's buffer leaves it empty: a cut path would name another file.

namespace Core {

constexpr bool isPathSeparator(char c) {
    return c == '/' || c == '\\';
}

/// "D:/Presets/Bass.fxPreset" is "D:", "/Presets/", "Bass" and ".fxPreset". Whatever follows a later ':' is ignored.
struct PathParts {
    std::string_view drive, directory, name, extension;
};
PathParts splitPath(std::string_view path);

/// The two joined by exactly one separator; just `name` when `directory` is empty.
std::string joinPath(std::string_view directory, std::string_view name);

/// Whether a name from outside stays below the folder that it is appended to: it isn't empty and has no drive or
/// other ':', no root, no control character and no component that leads upwards.
bool staysInsideFolder(std::string_view relativePath);

/// Writes the path with its terminator, or the empty text and answers false when it doesn't fit.
bool copyPath(std::span<char> out, std::string_view path);

}  // namespace Core

/// The name without directory and extension.
std::string getFileName(std::string_view path);
/// The extension with its dot; empty when there is none.
std::string getFileExtension(std::string_view path);
/// Drive and directory, with the trailing separator.
std::string getDirectory(std::string_view path);

/// Into a buffer. [gui] Given `{}`, into the static buffer of the `sdk` function.
const char* getFileName(const char* path, std::span<char> out);
const char* getFileExtension(const char* path, std::span<char> out);
const char* getDirectory(const char* path, std::span<char> out);

/// [gui] The result lasts until the next call of the same function.
const char* sdkGetFileName(const char* path);
const char* sdkGetFileExtension(const char* path);
const char* sdkGetDirectory(const char* path);

/// `{}` skips a component. Without a buffer for the drive none is recognised.
void SplitPath(const char* path, std::span<char> drive, std::span<char> directory, std::span<char> name,
               std::span<char> extension);

enum class SlashKind { kBackslash = 1, kForward = 2 };

std::string convertSlashes(SlashKind kind, std::string path);
/// `out` may be the path itself; null for a null path. [gui] Given `{}`, into a static buffer.
const char* convertSlashes(SlashKind kind, const char* path, std::span<char> out);
/// In place; null is ignored.
void toForwardSlashes(char* path);
void toBackslashes(char* path);
/// The empty path becomes "/".
void appendSlashIfMissing(std::string& path);

/// False for ^ : * . " , / \ [ ] ; | = < and >.
bool isAllowedFileNameChar(char c);
/// The name without the characters that `isAllowedFileNameChar` refuses.
std::string SanitizeFileName(const char* name);

/// Whether the extension is, in any case, in a list such as "wav|.aif".
bool hasExtensionIn(const char* path, const char* list);
/// `path` advanced by the length of `base` when `base` occurs in it, with either kind of separator.
const char* pathAfterBase(const char* base, const char* path);
/// Resolves "//" and "/..", and leaves '\' separators and a trailing '\'.
void normalizeDirectoryPath(std::string& path);

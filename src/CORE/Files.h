#pragma once

#include "CORE/Bytes.h"
#include "CORE/Format.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

// Paths are UTF-8 and reach Windows as UTF-16, so never hand one to fopen or a file stream of the standard library.
// Where a function takes a format, a finished path is the argument of "%s", and a result of more than 259 bytes is
// refused. Any thread may call.

namespace Core {

inline constexpr std::size_t kMaxWholeFileSize = 0x7FFFFFFF;

/// The whole file; none when it can't be opened, can't be read to its end or is larger than `maxSize`.
std::optional<Bytes> readFile(const std::string& path, std::size_t maxSize = kMaxWholeFileSize);
/// Creates or truncates the file. True when every byte was written and the file closed cleanly.
bool writeFile(const std::string& path, ByteSpan data);
/// Writes a temporary file beside `path`, flushes it and puts it in place: on failure the old file is untouched.
/// Whoever reads the file meanwhile gets the old content or the new one, whole. Of two writes at once, the later wins.
bool replaceFile(const std::string& path, ByteSpan data);
/// Whether a file name is one that `replaceFile` gives its temporary files. Such a file is held open until it has its
/// new name, and Windows refuses to delete it meanwhile: one that can be deleted is left from a write that was cut off.
bool isReplaceLeftover(std::string_view fileName);
/// Fails when another file has the new name.
bool renameFile(const std::string& from, const std::string& to);
bool deleteFile(const std::string& path);
/// True for a symbolic link or a junction, which a walk through a tree must not enter.
bool isLink(const std::string& path);

/// Whether a path that came from a format is short enough to be used.
constexpr bool fitsPathLimit(std::string_view path) {
    return path.size() <= 259;
}

}  // namespace Core

/// Why a file could not be read.
struct ErrorInfo {
    std::string message;
    std::string detail;
    int32_t code = 0;
};

/// True for a directory too.
bool fileExists(const char* path);
bool isDirectory(const char* path);
/// 0 when the file can't be examined.
int64_t getFileSize(const char* path);
/// Seconds since 1970 UTC; 0 when the file can't be examined.
int64_t sdkGetFileModificationTime(const char* format, ...) CORE_PRINTF(1, 2);

/// As `Core::writeFile`: 0 on success, else -1.
int writeBufferToFile(const char* path, const void* data, unsigned size);
/// As `Core::writeFile`.
bool sdkWriteBufferToFile(const char* path, const void* data, int size);
/// As `Core::readFile`; the caller frees `*data` with `delete[]`. The outputs are untouched on failure.
bool readFileToBuffer(const char* path, char** data, int* size);
/// The number of bytes from the position to the end, or -1; the position is kept.
int streamSize(FILE* file);
bool sdkDeleteFile(const char* format, ...) CORE_PRINTF(1, 2);

/// Creates what is missing of the path. True when the directory exists afterwards.
bool createDirectoryTree(const char* path);
/// The same, but a last component without a trailing separator is taken for a file name and not created.
bool sdkCreateDirectoryTree(const char* path);
/// True when this call created the directory.
bool sdkMakeDirectory(const char* format, ...) CORE_PRINTF(1, 2);
/// Creates the parents too. True when this call created the last directory.
bool sdkMakeDirectoryPath(const char* format, ...) CORE_PRINTF(1, 2);
bool sdkRemoveDirectory(const char* format, ...) CORE_PRINTF(1, 2);
/// Deletes a directory with all that is in it, stopping at the first failure. Links are removed, not followed; the
/// empty path, the root of a drive and a path that ends in "." or ".." are refused.
bool DeleteDirectoryTree(const char* directory);
/// The same, but deletes all that it can.
bool sdkDeleteDirectoryTree(const char* format, ...) CORE_PRINTF(1, 2);

enum AccessRight : int { kAccessExecute = 1, kAccessWrite = 2, kAccessRead = 4, kAccessExists = 8 };

/// The current user's `AccessRight` bits; 0 for a path that doesn't exist.
int getAccessRights(const char* format, ...) CORE_PRINTF(1, 2);
void getAccessRights(int* rights, const char* format, ...) CORE_PRINTF(2, 3);
/// As the runtime's `access`: 0 when the path exists and, if `mode` has `kAccessWrite`, isn't read-only; else -1.
int sdkAccess(const char* format, int mode, ...) CORE_PRINTF(1, 3);
/// Whether the user is an administrator. `userName` receives the account's name, or stays empty.
bool isAdminUser(std::string* userName = nullptr);

/// Both callbacks are optional; `progress` gets 0 to 1. A copy that `shouldContinue` stops is deleted and fails, or,
/// without `deleteWhenStopped`, is kept and succeeds.
bool CopyFileWithProgress(const char* source, const char* target, const std::function<void(float)>& progress,
                          const std::function<bool()>& shouldContinue, bool deleteWhenStopped = true);
/// `progress` is optional. Copying a path onto itself succeeds and does nothing.
bool sdkCopyFileWithProgress(const char* source, const char* target, void* userData,
                             void (*progress)(float percent, void* userData, bool failed));

/// Formats at most three units and a terminator, whatever `count` says: enough for the root of a drive.
void formatWideFixed4(wchar_t* out, int count, const wchar_t* format, ...);

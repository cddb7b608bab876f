#include "CORE/Platform.h"
#include "CORE/TextConversion.h"

#include <cstddef>
#include <cstring>

#include <windows.h>

namespace Core::Platform {

namespace {

int64_t combine(DWORD high, DWORD low) {
    return static_cast<int64_t>(uint64_t{high} << 32 | low);
}

int64_t toUnixSeconds(const FILETIME& time) {
    constexpr int64_t kTicksPerSecond = 10'000'000;
    constexpr int64_t kSecondsFrom1601To1970 = 11'644'473'600;
    return combine(time.dwHighDateTime, time.dwLowDateTime) / kTicksPerSecond - kSecondsFrom1601To1970;
}

}  // namespace

FileHandle openFile(const std::string& path, const OpenOptions& options) {
    const auto create = [&](DWORD access, DWORD disposition) -> FileHandle {
        const DWORD hint = options.randomAccess ? FILE_FLAG_RANDOM_ACCESS : FILE_FLAG_SEQUENTIAL_SCAN;
        const DWORD sharing = (options.shareRead ? FILE_SHARE_READ : 0) | (options.shareWrite ? FILE_SHARE_WRITE : 0) |
                              (options.shareDelete ? FILE_SHARE_DELETE : 0);
        const HANDLE file = CreateFileW(toWide(path).c_str(), access | (options.renamable ? DELETE : 0), sharing,
                                        nullptr, disposition, FILE_ATTRIBUTE_NORMAL | hint, nullptr);
        return file == INVALID_HANDLE_VALUE ? nullptr : file;
    };
    switch (options.access) {
    case FileAccess::kRead:
        return create(GENERIC_READ, OPEN_EXISTING);
    case FileAccess::kOverwrite:
        return create(GENERIC_WRITE, OPEN_ALWAYS);
    case FileAccess::kTruncate:
        // Not CREATE_ALWAYS, which fails on a hidden file.
        if (const FileHandle existing = create(GENERIC_WRITE, TRUNCATE_EXISTING))
            return existing;
        break;
    case FileAccess::kCreateNew:
        break;
    }
    return create(GENERIC_WRITE, CREATE_NEW);
}

uint32_t readFile(FileHandle file, void* out, uint32_t count) {
    DWORD done = 0;
    return ReadFile(file, out, count, &done, nullptr) ? done : 0;
}

uint32_t writeFile(FileHandle file, const void* data, uint32_t count) {
    DWORD done = 0;
    return WriteFile(file, data, count, &done, nullptr) ? done : 0;
}

bool seekFile(FileHandle file, int64_t position) {
    return SetFilePointerEx(file, LARGE_INTEGER{.QuadPart = position}, nullptr, FILE_BEGIN);
}

int64_t fileLength(FileHandle file) {
    LARGE_INTEGER length;
    return GetFileSizeEx(file, &length) ? length.QuadPart : -1;
}

bool flushFile(FileHandle file) {
    return FlushFileBuffers(file);
}

bool closeFile(FileHandle file) {
    return CloseHandle(file);
}

std::optional<FileStatus> fileStatus(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(toWide(path).c_str(), GetFileExInfoStandard, &data))
        return std::nullopt;
    const bool isDirectory = data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
    // On a directory the attribute only marks it as customised.
    const bool isReadOnly = !isDirectory && (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY);
    return FileStatus{combine(data.nFileSizeHigh, data.nFileSizeLow), toUnixSeconds(data.ftLastWriteTime), isDirectory,
                      isReadOnly};
}

bool isLink(const std::string& path) {
    WIN32_FIND_DATAW data{};
    const HANDLE search = FindFirstFileW(toWide(path).c_str(), &data);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    FindClose(search);
    // The folders of a cloud drive are reparse points too, but their tag says that they lead nowhere else.
    const DWORD tag = data.dwReserved0;
    return (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && (tag == 0 || IsReparseTagNameSurrogate(tag));
}

std::vector<DirectoryEntry> listDirectory(const std::string& path) {
    std::vector<DirectoryEntry> entries;
    WIN32_FIND_DATAW data;
    const HANDLE search = FindFirstFileW(toWide(path + '*').c_str(), &data);
    if (search == INVALID_HANDLE_VALUE)
        return entries;
    const auto has = [&data](DWORD attribute) { return (data.dwFileAttributes & attribute) != 0; };
    do {
        entries.push_back({toUtf8(data.cFileName), has(FILE_ATTRIBUTE_DIRECTORY), has(FILE_ATTRIBUTE_HIDDEN),
                           has(FILE_ATTRIBUTE_SYSTEM)});
    } while (FindNextFileW(search, &data));
    FindClose(search);
    return entries;
}

bool makeDirectory(const std::string& path) {
    return CreateDirectoryW(toWide(path).c_str(), nullptr);
}

bool removeDirectory(const std::string& path) {
    return RemoveDirectoryW(toWide(path).c_str());
}

bool removeFile(const std::string& path) {
    return DeleteFileW(toWide(path).c_str());
}

bool moveFile(const std::string& from, const std::string& to, IfTargetExists policy) {
    return MoveFileExW(toWide(from).c_str(), toWide(to).c_str(),
                       policy == IfTargetExists::kReplace ? MOVEFILE_REPLACE_EXISTING : 0);
}

MoveResult moveOpenFile(FileHandle file, const std::string& to) {
    const std::wstring target = toWide(to);
    std::wstring full(GetFullPathNameW(target.c_str(), 0, nullptr, nullptr), L'\0');
    full.resize(GetFullPathNameW(target.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
    if (full.empty())
        return MoveResult::kFailed;

    const std::size_t nameBytes = full.size() * sizeof(wchar_t);
    std::vector<std::byte> buffer(offsetof(FILE_RENAME_INFO, FileName) + nameBytes + sizeof(wchar_t));
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info->ReplaceIfExists = TRUE;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(nameBytes);
    std::memcpy(info->FileName, full.data(), nameBytes);
    if (SetFileInformationByHandle(file, FileRenameInfo, info, static_cast<DWORD>(buffer.size())))
        return MoveResult::kMoved;

    // A file that somebody holds open can't be replaced; a read-only one or a folder never can.
    const DWORD error = GetLastError();
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool never =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY));
    const bool busy = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
    return busy && !never ? MoveResult::kTargetBusy : MoveResult::kFailed;
}

}  // namespace Core::Platform

// Real files, with those habits of Windows that our code relies on: both separators, sharing conflicts, read-only files
// that can't be replaced or deleted, files open for writing that can't be deleted and open files that can't be
// replaced. A name that begins with a dot counts as hidden.

#include "CORE/Files.h"

#include "CORE/Paths.h"
#include "CORE/Platform.h"
#include "support/native/CORE/FakeSystem.h"

#include <atomic>
#include <mutex>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<bool> directoriesSealed{false};

std::mutex diskMutex;
std::optional<std::size_t> diskSpace;

// Grants as much of a write as still fits and deducts it under the mutex, so that parallel writers
// can't claim the same bytes. With 100 bytes left, two claims of 60 get 60 and 40, and the next
// gets 0.
std::size_t claimDiskSpace(std::size_t wanted) {
    const std::lock_guard held(diskMutex);
    if (!diskSpace)
        return wanted;
    const std::size_t granted = std::min(wanted, *diskSpace);
    *diskSpace -= granted;
    return granted;
}

std::string local(const std::string& path) {
    return convertSlashes(SlashKind::kForward, path);
}

// What a FileHandle points to. The path is kept because moveOpenFile has to rename by name, and a
// descriptor doesn't tell its name.
struct OpenFile {
    int descriptor;
    std::string path;
};

int descriptorOf(void* file) {
    return static_cast<OpenFile*>(file)->descriptor;
}

/// Whether a handle of ours holds the file with a lock that `lock` conflicts with.
bool isLocked(const std::string& path, int lock) {
    // A flock lock belongs to the open file description, so this fresh descriptor conflicts even
    // with handles of the same process. A lock won by the probe ends with the close. A file that
    // can't be opened, such as a missing one, counts as not locked.
    const int descriptor = open(local(path).c_str(), O_RDONLY);
    if (descriptor < 0)
        return false;
    const bool locked = flock(descriptor, lock | LOCK_NB) != 0;
    close(descriptor);
    return locked;
}

bool isReadOnly(const std::string& path) {
    const auto status = Core::Platform::fileStatus(path);
    return status && status->isReadOnly;
}

}  // namespace

void FakeSystem::limitDiskSpace(std::optional<std::size_t> bytes) {
    const std::lock_guard held(diskMutex);
    diskSpace = bytes;
}

void FakeSystem::sealDirectories(bool sealed) {
    directoriesSealed = sealed;
}

namespace Core::Platform {

FileHandle openFile(const std::string& path, const OpenOptions& options) {
    const bool reading = options.access == FileAccess::kRead;
    // Both checks are needed: open would accept a directory for reading, and it ignores the
    // permission bits when the tests run as root.
    if (::isDirectory(path.c_str()) || (!reading && isReadOnly(path)))
        return nullptr;
    const int flags = reading ? O_RDONLY : O_WRONLY | O_CREAT | (options.access == FileAccess::kCreateNew ? O_EXCL : 0);
    const int descriptor = open(local(path).c_str(), flags, 0644);
    if (descriptor < 0)
        return nullptr;
    // The lock comes before the truncation, so that a file held by another handle keeps its
    // contents; O_TRUNC would empty it at once. Only a reader that shares takes the shared lock.
    // LOCK_NB turns a conflict into an immediate failure instead of a wait.
    if (flock(descriptor, (reading && options.shareRead ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0 ||
        (options.access == FileAccess::kTruncate && ftruncate(descriptor, 0) != 0)) {
        close(descriptor);
        return nullptr;
    }
    return new OpenFile{descriptor, path};
}

uint32_t readFile(FileHandle file, void* out, uint32_t count) {
    // An error returns -1, which the clamp turns into 0, so the caller can't tell it from the end
    // of the file.
    return static_cast<uint32_t>(std::max<ssize_t>(read(descriptorOf(file), out, count), 0));
}

uint32_t writeFile(FileHandle file, const void* data, uint32_t count) {
    // On a nearly full disk the claim shrinks the write, and the caller sees a count below the one
    // it asked for.
    return static_cast<uint32_t>(std::max<ssize_t>(write(descriptorOf(file), data, claimDiskSpace(count)), 0));
}

bool seekFile(FileHandle file, int64_t position) {
    return lseek(descriptorOf(file), position, SEEK_SET) == position;
}

int64_t fileLength(FileHandle file) {
    struct stat status;
    return fstat(descriptorOf(file), &status) == 0 ? status.st_size : -1;
}

bool flushFile(FileHandle) {
    return true;
}

bool closeFile(FileHandle file) {
    const bool closed = close(descriptorOf(file)) == 0;
    delete static_cast<OpenFile*>(file);
    return closed;
}

std::optional<FileStatus> fileStatus(const std::string& path) {
    struct stat status;
    if (stat(local(path).c_str(), &status) != 0)
        return std::nullopt;
    const bool isDirectory = S_ISDIR(status.st_mode);
    // Directories report size 0 and are never read-only; a file is read-only when its owner's
    // write bit is clear.
    return FileStatus{isDirectory ? 0 : status.st_size, status.st_mtime, isDirectory,
                      !isDirectory && !(status.st_mode & S_IWUSR)};
}

bool isLink(const std::string& path) {
    struct stat status;
    return lstat(local(path).c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::vector<DirectoryEntry> listDirectory(const std::string& path) {
    std::vector<DirectoryEntry> entries;
    // The path must end in a separator: "a/" becomes "a/.", and the entry names below are appended
    // to it directly.
    DIR* directory = directoriesSealed ? nullptr : opendir(local(path + '.').c_str());
    if (!directory)
        return entries;
    while (const dirent* entry = readdir(directory)) {
        const std::string name = entry->d_name;
        const bool isHidden = name.starts_with('.') && name != "." && name != "..";
        entries.push_back({name, ::isDirectory((path + name).c_str()), isHidden, false});
    }
    closedir(directory);
    std::ranges::sort(entries, {}, &DirectoryEntry::name);  // a repeatable order, as on NTFS
    return entries;
}

bool makeDirectory(const std::string& path) {
    return mkdir(local(path).c_str(), 0755) == 0;
}

bool removeDirectory(const std::string& path) {
    return directoriesSealed || rmdir(local(path).c_str()) == 0;
}

// Probing with a shared lock lets readers that share pass, since their locks are compatible with
// it, while the exclusive lock of a writer or of an unsharing reader blocks the removal.
bool removeFile(const std::string& path) {
    // Those who write never let others delete; those who read may.
    return !isReadOnly(path) && !isLocked(path, LOCK_SH) && unlink(local(path).c_str()) == 0;
}

bool moveFile(const std::string& from, const std::string& to, IfTargetExists policy) {
    // Under kFail an existing target blocks the move, except when both paths are equal. Otherwise
    // only a read-only target does, which must be tested here because rename looks at the
    // directory's permissions and not at the file's.
    const bool blocked = policy == IfTargetExists::kFail ? from != to && fileExists(to.c_str()) : isReadOnly(to);
    return !blocked && rename(local(from).c_str(), local(to).c_str()) == 0;
}

MoveResult moveOpenFile(FileHandle file, const std::string& to) {
    auto& opened = *static_cast<OpenFile*>(file);
    if (isReadOnly(to) || ::isDirectory(to.c_str()))
        return MoveResult::kFailed;
    // Probing with an exclusive lock conflicts with shared ones too, so any handle open on the
    // target makes it busy, even a reader's.
    if (isLocked(to, LOCK_EX))
        return MoveResult::kTargetBusy;
    if (rename(local(opened.path).c_str(), local(to).c_str()) != 0)
        return MoveResult::kFailed;
    // Kept up to date, so that a second move of the same handle starts from the new place.
    opened.path = to;
    return MoveResult::kMoved;
}

int grantedAccess(const std::string& path) {
    const auto rightIf = [&](int mode, AccessRight right) {
        return access(local(path).c_str(), mode) == 0 ? right : 0;
    };
    return rightIf(X_OK, kAccessExecute) | rightIf(W_OK, kAccessWrite) | rightIf(R_OK, kAccessRead);
}

}  // namespace Core::Platform

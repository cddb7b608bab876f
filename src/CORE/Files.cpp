/*
 * Reads, writes, replaces, copies and examines files. The functions in Core work on whole files
 * and single names, and the global ones mostly wrap them or a status query, formatting the path
 * and turning the outcome into the result their callers expect. Replacing a file runs in a fixed
 * order: create a sibling, write, flush, move, close. Both copy functions share copyInChunks and
 * differ in chunk size, in how they report progress and in whether they can be stopped.
 */
#include "CORE/Files.h"

#include "CORE/Paths.h"
#include "CORE/Platform.h"
#include "CORE/StreamFile.h"
#include "CORE/Threads.h"

#include <chrono>
#include <climits>
#include <cwchar>

namespace Platform = Core::Platform;

namespace {

// The temporary names of `replaceFile`: a fixed prefix and exactly eight hexadecimal digits, so that a file left by a
// write that was cut off can be told from a user's own file. Short, so that they stay within the path limit wherever
// the file's own name does.
constexpr std::string_view kLeftoverPrefix = "~yox";
constexpr std::string_view kLeftoverSuffix = ".tmp";
// Has to agree with the "%08x" in createSibling, as the prefix and suffix have to agree with the
// text around it; otherwise isReplaceLeftover no longer knows the names.
constexpr std::size_t kLeftoverDigits = 8;

/// A file beside the one that it will replace, under a name that no other file has. It stays open until it is put in
/// place, and while it is open nobody can delete it, so that a scan deletes only what a write that was cut off left.
struct Sibling {
    Platform::FileHandle file = nullptr;
    std::string name;
};

std::optional<Sibling> createSibling(const std::string& path) {
    constexpr uint32_t kAttempts = 16;
    for (uint32_t attempt = 0; attempt < kAttempts; ++attempt) {
        // Gives each thread 16 numbers of its own, as long as the product doesn't wrap: thread 20
        // tries 320 to 335, which are "~yox00000140.tmp" to "~yox0000014f.tmp". A wrapped number
        // still has eight digits, and a name that is taken just costs an attempt.
        const uint32_t number = Core::currentThreadId() * kAttempts + attempt;
        // In the target's own directory, so that putting it in place doesn't have to cross
        // volumes.
        std::string name = getDirectory(path) + Core::format("~yox%08x.tmp", static_cast<unsigned>(number));
        // Readable by others, for once it has the new name and is not yet closed.
        const Platform::OpenOptions options{
            .access = Platform::FileAccess::kCreateNew, .shareRead = true, .renamable = true};
        if (const Platform::FileHandle file = Platform::openFile(name, options))
            return Sibling{file, std::move(name)};
    }
    return std::nullopt;
}

// One call takes a 32-bit count and may write less than asked, so the loop carries on with what is
// left. A count of 0 is a failure, which also keeps the loop from spinning. Empty data succeeds
// without a write.
bool writeAll(Platform::FileHandle file, Core::ByteSpan data) {
    while (!data.empty()) {
        const uint32_t count = Platform::writeFile(
            file, data.data(), static_cast<uint32_t>(std::min<std::size_t>(data.size(), UINT32_MAX)));
        if (count == 0)
            return false;
        data = data.subspan(count);
    }
    return true;
}

/// Another instance may be reading the file, or putting its own version in place, at this very moment.
bool putInPlace(Platform::FileHandle file, const std::string& path) {
    constexpr auto kPatience = std::chrono::seconds(2);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // Only a busy target is worth another try; any other failure ends the loop at once. The
    // deadline is looked at after the move, so at least one attempt is made.
    for (;;) {
        const Platform::MoveResult result = Platform::moveOpenFile(file, path);
        if (result != Platform::MoveResult::kTargetBusy || std::chrono::steady_clock::now() > deadline)
            return result == Platform::MoveResult::kMoved;
        sleepMs(1);
    }
}

int accessRights(const std::string& path) {
    const auto status = Core::fitsPathLimit(path) ? Platform::fileStatus(path) : std::nullopt;
    if (!status)
        return 0;
    // The read-only attribute overrides what the user is granted: granted read and write give 8 +
    // 4 + 2 = 14, and 12 when the file is read-only.
    return (kAccessExists | Platform::grantedAccess(path)) & ~(status->isReadOnly ? kAccessWrite : 0);
}

enum class CopyResult { kDone, kStopped, kFailed };

/// `afterChunk` is told the fraction done and answers whether to go on.
CopyResult copyInChunks(const char* source, const char* target, std::size_t chunkSize,
                        const std::function<bool(float)>& afterChunk) {
    StreamFile from, to;
    // The source comes first: if it can't be opened, the target isn't touched.
    if (!from.openPath(source, StreamFile::kShareRead) || !to.openPath(target, StreamFile::kWrite))
        return CopyResult::kFailed;
    const auto total = static_cast<uint64_t>(from.size());
    Core::Bytes chunk(chunkSize);
    bool goOn = true;
    // The size is taken once, before the loop. An empty source skips the loop, so nothing is
    // divided by zero, afterChunk isn't called and the result is an empty target. With 1200 bytes
    // in chunks of 512 the fractions are about 0.43, 0.85 and 1.
    while (goOn && from.position() < total) {
        const uint64_t count = from.read(chunk.data(), chunk.size());
        // The loop runs only short of the total, so a read of nothing means an error or a source
        // that has shrunk.
        if (count == 0 || to.write(chunk.data(), count) != count)
            return CopyResult::kFailed;
        goOn = afterChunk(static_cast<float>(from.position()) / static_cast<float>(total));
    }
    // Closed after a stop too, so that the caller can delete the target. A close that fails
    // outranks the stop.
    if (!to.close())
        return CopyResult::kFailed;
    return goOn ? CopyResult::kDone : CopyResult::kStopped;
}

}  // namespace

namespace Core {

std::optional<Bytes> readFile(const std::string& path, std::size_t maxSize) {
    StreamFile file;
    // The host or a sound editor may hold the file open for writing, and another instance may replace it meanwhile.
    const int64_t size =
        file.openPath(path, StreamFile::kShareRead | StreamFile::kShareWrite | StreamFile::kShareDelete) ? file.size()
                                                                                                         : -1;
    // A file that didn't open arrives here as -1, which has to be caught before the cast makes it
    // a huge number.
    if (size < 0 || static_cast<uint64_t>(size) > maxSize)
        return std::nullopt;
    Bytes content(static_cast<std::size_t>(size));
    // The file may have shrunk since its size was taken; part of it is not passed off as the
    // whole.
    if (file.read(content.data(), content.size()) != content.size())
        return std::nullopt;
    return content;
}

bool writeFile(const std::string& path, ByteSpan data) {
    StreamFile file;
    // Closing belongs to the result, for a write that was buffered may fail only then.
    return file.openPath(path, StreamFile::kWrite | StreamFile::kShareRead) &&
           file.write(data.data(), data.size()) == data.size() && file.close();
}

bool replaceFile(const std::string& path, ByteSpan data) {
    const std::optional<Sibling> temporary = createSibling(path);
    if (!temporary)
        return false;
    // Flushed before the move, so that the final name doesn't lead to data that hasn't reached the
    // disk. The move works on the open handle, hence the close comes after it.
    const bool placed =
        writeAll(temporary->file, data) && Platform::flushFile(temporary->file) && putInPlace(temporary->file, path);
    const bool closed = Platform::closeFile(temporary->file);
    if (placed)
        return closed;
    // Works only after the close above, since the file can't be deleted while it is open.
    deleteFile(temporary->name);
    return false;
}

bool isReplaceLeftover(std::string_view fileName) {
    // The length is checked as well as both ends, so exactly eight characters remain between them:
    // "~yox00000140.tmp" passes, "~yox140.tmp" doesn't.
    if (fileName.size() != kLeftoverPrefix.size() + kLeftoverDigits + kLeftoverSuffix.size() ||
        !fileName.starts_with(kLeftoverPrefix) || !fileName.ends_with(kLeftoverSuffix))
        return false;
    const std::string_view digits = fileName.substr(kLeftoverPrefix.size(), kLeftoverDigits);
    // Lower case only, as "%08x" writes it.
    return digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool renameFile(const std::string& from, const std::string& to) {
    return Platform::moveFile(from, to, Platform::IfTargetExists::kFail);
}

bool deleteFile(const std::string& path) {
    return Platform::removeFile(path);
}

bool isLink(const std::string& path) {
    // With a separator at its end, a path may be taken for the link's target instead of the link
    // itself.
    return Platform::isLink(path.substr(0, path.find_last_not_of("/\\") + 1));
}

}  // namespace Core

bool fileExists(const char* path) {
    return Platform::fileStatus(path).has_value();
}

bool isDirectory(const char* path) {
    const auto status = Platform::fileStatus(path);
    return status && status->isDirectory;
}

int64_t getFileSize(const char* path) {
    const auto status = Platform::fileStatus(path);
    return status ? status->size : 0;
}

int64_t sdkGetFileModificationTime(const char* format, ...) {
    CORE_FORMAT_ARGUMENTS(path, format, format);
    const auto status = Core::fitsPathLimit(path) ? Platform::fileStatus(path) : std::nullopt;
    return status ? status->modifiedUnixSeconds : 0;
}

int writeBufferToFile(const char* path, const void* data, unsigned size) {
    return Core::writeFile(path, Core::asBytes(data, size)) ? 0 : -1;
}

bool sdkWriteBufferToFile(const char* path, const void* data, int size) {
    // A negative size is refused before the cast, which would turn -1 into the largest size_t.
    return size >= 0 && Core::writeFile(path, Core::asBytes(data, static_cast<std::size_t>(size)));
}

bool readFileToBuffer(const char* path, char** data, int* size) {
    // The default limit equals the largest int, so the size below fits into one.
    const auto content = Core::readFile(path);
    if (!content)
        return false;
    *data = new char[content->size()];
    *size = static_cast<int>(content->size());
    std::ranges::copy(Core::asText(*content), *data);
    return true;
}

int streamSize(FILE* file) {
    // Counted by reading, since text mode delivers fewer bytes than the file holds.
    fpos_t start;
    // Fails for a stream that has no position, such as a pipe, before anything has been read from
    // it.
    if (std::fgetpos(file, &start) != 0)
        return -1;
    std::vector<char> chunk(32768);
    std::size_t total = 0;
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file))
        total += count;
    const bool counted = !std::ferror(file) && total <= INT_MAX;
    // fsetpos stands first so that the position is restored even when the count failed. A total
    // above INT_MAX gives -1 as well.
    return std::fsetpos(file, &start) == 0 && counted ? static_cast<int>(total) : -1;
}

bool sdkDeleteFile(const char* format, ...) {
    CORE_FORMAT_ARGUMENTS(path, format, format);
    return Core::fitsPathLimit(path) && Core::deleteFile(path);
}

int getAccessRights(const char* format, ...) {
    CORE_FORMAT_ARGUMENTS(path, format, format);
    return accessRights(path);
}

void getAccessRights(int* rights, const char* format, ...) {
    CORE_FORMAT_ARGUMENTS(path, format, format);
    *rights = accessRights(convertSlashes(SlashKind::kBackslash, path));
}

int sdkAccess(const char* format, int mode, ...) {
    // The values for the format follow mode, so that is the last named parameter here.
    CORE_FORMAT_ARGUMENTS(path, format, mode);
    const auto status = Core::fitsPathLimit(path) ? Platform::fileStatus(path) : std::nullopt;
    // Of mode, only the write bit matters: for a read-only file 2 and 6 give -1, while 4 gives 0.
    return status && !(status->isReadOnly && (mode & kAccessWrite)) ? 0 : -1;
}

bool isAdminUser(std::string* userName) {
    if (userName)
        *userName = Platform::userName();
    return Platform::isAdministrator();
}

bool CopyFileWithProgress(const char* source, const char* target, const std::function<void(float)>& progress,
                          const std::function<bool()>& shouldContinue, bool deleteWhenStopped) {
    constexpr std::size_t kChunkSize = 512;
    const CopyResult result = copyInChunks(source, target, kChunkSize, [&](float fraction) {
        if (progress)
            progress(fraction);
        // Asked after progress has been told; without the callback the copy goes on.
        return !shouldContinue || shouldContinue();
    });
    if (result == CopyResult::kStopped && deleteWhenStopped) {
        Core::deleteFile(target);
        return false;
    }
    // A stopped copy that is to be kept gets here and counts as success.
    return result != CopyResult::kFailed;
}

bool sdkCopyFileWithProgress(const char* source, const char* target, void* userData,
                             void (*progress)(float percent, void* userData, bool failed)) {
    constexpr std::size_t kChunkSize = 65535;
    // Compared before anything is opened, because opening the target for writing would empty the
    // source.
    if (std::string_view(source) == target)
        return true;
    // Kept outside the callback so that a failure is reported with the last percentage reached, or
    // 0 if no chunk was copied.
    float percent = 0.0f;
    const CopyResult result = copyInChunks(source, target, kChunkSize, [&](float fraction) {
        percent = fraction * 100.0f;
        if (progress)
            progress(percent, userData, false);
        return true;
    });
    if (result == CopyResult::kFailed && progress)
        progress(percent, userData, true);
    return result == CopyResult::kDone;
}

void formatWideFixed4(wchar_t* out, int, const wchar_t* format, ...) {
    constexpr std::size_t kUnits = 4;
    // The buffer must have room for four units. Zeroing it first and setting the last unit
    // afterwards leaves it terminated even when the text doesn't fit; "C:\" fills it exactly.
    std::fill_n(out, kUnits, L'\0');
    va_list arguments;
    va_start(arguments, format);
    std::vswprintf(out, kUnits, format, arguments);
    va_end(arguments);
    out[kUnits - 1] = L'\0';
}

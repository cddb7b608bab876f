#pragma once

#include "CORE/Bytes.h"
#include "CORE/Format.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

/// One file or folder of a ZIP archive.
struct ZipEntry {
    const ZipEntry* previous = nullptr;
    const ZipEntry* next = nullptr;
    uint32_t dataOffset = 0;
    uint32_t compressedSize = 0;
    bool stored = false;  ///< Otherwise the data is a raw deflate stream.
    std::string name;     ///< A folder's ends in '/'.
    uint32_t uncompressedSize = 0;
};

/// An unbuffered stream of bytes over a file or the caller's memory, which can also be read as a ZIP archive.
///
/// Names are printf formats: a finished path is the argument of "%s", and a result of more than 259 bytes is
/// refused. Every opening operation first closes what was open. A stream belongs to one thread at a time.
class StreamFile {
public:
    /// Bits of the open mode. Without `kWrite` an existing file is read.
    enum Mode : int {
        kShareRead = 1,     ///< Others may read meanwhile.
        kWrite = 2,         ///< Creates the file, or empties it.
        kRandomAccess = 4,  ///< A hint for the system's cache.
        kKeepContent = 8,   ///< With `kWrite`: writes over an existing file without emptying it.
        kCreateNew = 16,    ///< With `kWrite`: fails when the file exists.
        kShareWrite = 32,   ///< Others may write meanwhile.
        kShareDelete = 64,  ///< Others may rename, replace or delete the file meanwhile; what is open stays readable.
    };
    enum class State { kGood = 0, kOpenFailed = 1, kZipScanFailed = 2 };
    enum class Origin { kStart = 0, kCurrent = 1, kEnd = 2 };
    enum class AfterWrite { kKeepData, kFreeData };

    StreamFile() = default;
    ~StreamFile() { close(); }
    StreamFile(const StreamFile&) = delete;
    StreamFile& operator=(const StreamFile&) = delete;

    bool open(const char* pathFormat, int mode, ...) CORE_PRINTF(2, 4);
    /// As `open`, for a finished path of any length.
    bool openPath(const std::string& path, int mode);
    /// The memory is not owned and never grows. Always true.
    bool attachMemory(void* data, uint64_t length);
    /// The bytes of an `RT_RCDATA` resource, valid while the module is loaded, or null. Leaves the stream closed.
    const void* openResource(void* module, const char* nameFormat, uint64_t* length, ...) CORE_PRINTF(3, 5);
    /// Waits until what was written is on the disk.
    bool flush();
    /// False when the system reports a failure, so that what was written may be lost.
    bool close();

    bool isOpen() const { return hasMemory || file; }
    State state() const { return currentState; }
    uint64_t position() const { return currentPosition; }
    /// -1 when closed.
    int64_t size() const;
    /// False, without moving, for a position before the start or beyond the end of attached memory.
    bool seek(int64_t offset, Origin origin = Origin::kStart);

    /// Both return the number of bytes moved.
    uint64_t read(void* out, uint64_t count);
    uint64_t write(const void* data, uint64_t count);

    /// The file and a NUL in a buffer that the caller frees with `free`; null, and a length of 0, on failure.
    char* readWholeFile(const char* pathFormat, uint64_t* length, ...) CORE_PRINTF(2, 4);
    /// The number of bytes written. `kFreeData` hands `data` to `free`, on failure too.
    uint64_t writeWholeFile(const char* pathFormat, void* data, uint64_t count, AfterWrite afterWrite, ...)
        CORE_PRINTF(2, 6);

    /// Obscures (it doesn't encrypt) what is read and written from now on; 0 turns that off. Non-zero when on.
    int setKey(uint32_t seed);
    /// Combines the data with the stream's key as if it lay at `position`. Doing so twice restores it.
    static void applyKey(const StreamFile& stream, char* data, uint64_t length, uint32_t position);

    /// These three open an archive and return its first entry, or null. Entries last until the stream is closed.
    const ZipEntry* listZipEntries(const char* pathFormat, ...) CORE_PRINTF(2, 3);
    const ZipEntry* attachZipMemory(void* data, uint64_t length);
    const ZipEntry* openZipResource(void* module, const char* nameFormat, ...) CORE_PRINTF(3, 4);
    /// Lists by walking the local headers. Closes the stream when that fails, as it does for an archive whose sizes
    /// follow the data. Encrypted entries and unknown methods are left out.
    bool scanZipEntries();
    /// Lists from the central directory, without folders and empty files. Always true.
    bool scanZipEntriesWithMinizip();

    /// The content in a buffer that the caller frees with `free`; null, and a length of 0, on failure.
    char* readEntry(const ZipEntry* entry, uint64_t* length);
    /// Finds the name in any case, or, after a '#', by a pattern. A bad pattern throws `TRexParseException`.
    char* readEntryByName(const char* nameFormat, uint64_t* length, ...) CORE_PRINTF(2, 4);
    /// 0 on success; -1 for no entry or a failed write; -2 when closed; -3 for a destination that can't be opened
    /// or damaged data; else zlib's code. `progress` is optional and gets 0 to 1.
    int extractEntry(const ZipEntry* entry, const char* destinationPath, const std::function<void(float)>& progress);
    /// Writes the entries that match the pattern, with `flatten` without their folders, and returns their number.
    /// Names that would leave `folder` are skipped. A bad pattern throws `TRexParseException`.
    int extractMatching(const char* folder, const char* pattern, bool flatten);
    /// Appends the names of the non-empty entries that begin with `prefix`.
    void listEntryNames(std::vector<std::string>& names, const char* prefix) const;
    bool hasEntry(const char* name) const;
    int64_t totalUncompressedSize() const;

private:
    static constexpr std::size_t kKeySize = 128;

    bool openFormatted(const std::string& path, int mode);
    void attachConstMemory(Core::ByteSpan data);
    const ZipEntry* firstEntry() const { return entries.empty() ? nullptr : entries.data(); }
    void setEntries(std::vector<ZipEntry> list);

    void* file = nullptr;
    bool hasMemory = false;
    const char* memory = nullptr;
    char* writableMemory = nullptr;  // null for a resource
    uint64_t memorySize = 0;
    uint64_t currentPosition = 0;
    bool keyOn = false;
    std::array<char, kKeySize> key{};
    std::vector<ZipEntry> entries;
    State currentState = State::kGood;
};

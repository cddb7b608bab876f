/*
 * Creates and deletes directories, singly or as whole trees. Creation runs through makeParents,
 * which tries each prefix of a path from the left; the callers then judge success either by
 * whether the directory exists or by whether their own last step made it. Deletion recurses
 * through deleteTree, which checks the path again at each level.
 */
#include "CORE/Files.h"
#include "CORE/Paths.h"
#include "CORE/Platform.h"

namespace Platform = Core::Platform;

namespace {

constexpr const char* kSeparators = "/\\";

std::string withoutTrailingSeparators(const std::string& path) {
    // "a/b//" becomes "a/b". A path of separators alone gives npos + 1, which is 0, and so the
    // empty string.
    return path.substr(0, path.find_last_not_of(kSeparators) + 1);
}

/// Failures are passed over: a drive, a server or a folder that exists can't be created, and needn't be.
void makeParents(const std::string& path) {
    // Starts at 1 so that a leading separator yields no empty prefix. "C:/a/b" tries "C:" and
    // "C:/a"; what follows the last separator is left to the caller.
    for (auto end = path.find_first_of(kSeparators, 1); end != path.npos;
         end = path.find_first_of(kSeparators, end + 1))
        Platform::makeDirectory(path.substr(0, end));
}

/// False where the path ends at a root, or in "." or "..", which may lead to one. Windows ignores trailing spaces.
bool endsInAName(const std::string& path) {
    const std::size_t last = path.find_last_not_of(". ");
    return last != path.npos && path[last] != ':' && !Core::isPathSeparator(path[last]);
}

enum class OnFailure { kStop, kGoOn };

bool deleteTree(const std::string& directory, OnFailure onFailure) {
    const std::string path = withoutTrailingSeparators(directory);
    if (!endsInAName(path))
        return false;
    // Asked before listing, so that what a link leads to is kept.
    if (Platform::isLink(path))
        return Platform::removeDirectory(path) || Platform::removeFile(path);
    for (const Platform::DirectoryEntry& entry : Platform::listDirectory(path + '/')) {
        // endsInAName would refuse these two, and a kStop run would end there.
        if (entry.name == "." || entry.name == "..")
            continue;
        const std::string child = Core::joinPath(path, entry.name);
        const bool deleted = entry.isDirectory ? deleteTree(child, onFailure) : Platform::removeFile(child);
        if (!deleted && onFailure == OnFailure::kStop)
            return false;
    }
    // Under kGoOn a child's failure isn't passed up; this removal alone decides the result.
    return Platform::removeDirectory(path);
}

}  // namespace

bool createDirectoryTree(const char* path) {
    // The added separator turns the last component into a prefix too, so it is created with the
    // rest.
    makeParents(std::string(path) + '/');
    return isDirectory(path);
}

bool sdkCreateDirectoryTree(const char* path) {
    const std::string directory = getDirectory(path);
    return directory.empty() || createDirectoryTree(directory.c_str());
}

bool sdkMakeDirectory(const char* format, ...) {
    CORE_FORMAT_ARGUMENTS(path, format, format);
    return Core::fitsPathLimit(path) && Platform::makeDirectory(path);
}

bool sdkMakeDirectoryPath(const char* format, ...) {
    CORE_FORMAT_ARGUMENTS(path, format, format);
    if (!Core::fitsPathLimit(path))
        return false;
    // With "a/b/", makeParents would already create "a/b", and the call below could no longer
    // report it as its own.
    path = withoutTrailingSeparators(path);
    makeParents(path);
    return Platform::makeDirectory(path);
}

bool sdkRemoveDirectory(const char* format, ...) {
    CORE_FORMAT_ARGUMENTS(path, format, format);
    return Core::fitsPathLimit(path) && Platform::removeDirectory(path);
}

bool DeleteDirectoryTree(const char* directory) {
    return deleteTree(directory, OnFailure::kStop);
}

bool sdkDeleteDirectoryTree(const char* format, ...) {
    CORE_FORMAT_ARGUMENTS(path, format, format);
    return Core::fitsPathLimit(path) && deleteTree(path, OnFailure::kGoOn);
}

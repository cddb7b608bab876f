/*
 * Lists directories, one entry at a time or whole trees at once. `open` only notes the path and
 * flags; the first `next` reads the complete listing into memory, and later calls hand out names
 * from it. The list functions drain such an iterator, and the recursive one repeats this for each
 * sub-directory it enters.
 */
#include "CORE/DirectoryIterator.h"

#include "CORE/Files.h"
#include "CORE/Paths.h"
#include "CORE/Platform.h"

namespace {

// `prefix` is empty at the top and ends in '/' below it. With "Old/", the entry "/Deep" gives the
// relative path "Old/Deep" and is listed as "/Old/Deep".
void listBelow(const std::string& root, const std::string& prefix, std::vector<std::string>& entries, int depth) {
    std::vector<std::string> names;
    ListDirectory(Core::joinPath(root, prefix).c_str(), names);
    for (const std::string& name : names) {
        if (!name.starts_with('/')) {
            entries.push_back(prefix + name);
            continue;
        }
        const std::string relative = prefix + name.substr(1);
        const bool isPseudoEntry = name == "/." || name == "/..";
        // "/." and "/.." are listed for the top directory only. They are never entered, as that
        // would lead back to the same directory or out of it.
        if (prefix.empty() || !isPseudoEntry)
            entries.push_back('/' + relative);
        if (depth > 0 && !isPseudoEntry && !Core::isLink(Core::joinPath(root, relative)))
            listBelow(root, relative + '/', entries, depth - 1);
    }
}

}  // namespace

void DirectoryIterator::open(const char* directory, bool create, int flags) {
    close();
    included = flags;
    // An empty path leaves this unset, so `next` finds nothing, while null sets an empty string
    // for the current directory.
    path.reset();
    if (!directory) {
        path.emplace();
    } else if (*directory != '\0') {
        if (create)
            Core::Platform::makeDirectory(directory);
        path = Core::joinPath(directory, "");
    }
}

bool DirectoryIterator::next(std::string& name) {
    // Runs once per search, so changes on disk show up only after `close` or `open`.
    if (!started && path) {
        for (const Core::Platform::DirectoryEntry& entry : Core::Platform::listDirectory(*path)) {
            const bool hide =
                (entry.isHidden && !(included & kIncludeHidden)) || (entry.isSystem && !(included & kIncludeSystem));
            // A hidden entry keeps its place as an empty string, so callers have to skip empty
            // names instead of stopping at them.
            names.push_back(hide ? std::string() : entry.isDirectory ? '/' + entry.name : entry.name);
        }
    }
    started = true;
    if (nextName == names.size())
        return false;
    name = std::move(names[nextName++]);
    return true;
}

// Path and flags stay, which lets a later `next` read the same directory again.
void DirectoryIterator::close() {
    started = false;
    names.clear();
    nextName = 0;
}

void ListDirectory(const char* directory, std::vector<std::string>& entries) {
    DirectoryIterator iterator;
    iterator.open(directory, false, DirectoryIterator::kIncludeHidden | DirectoryIterator::kIncludeSystem);
    for (std::string name; iterator.next(name);)
        entries.push_back(name);
}

void ListDirectoryRecursive(const char* directory, std::vector<std::string>& entries, int depth) {
    listBelow(directory, "", entries, depth);
}

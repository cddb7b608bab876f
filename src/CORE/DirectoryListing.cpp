/*
 * Sorts one directory's entries into files that fit a pattern and sub-directories, when
 * constructed and again at each `rescan`.
 */
#include "CORE/DirectoryListing.h"

#include "CORE/DirectoryIterator.h"
#include "CORE/Paths.h"
#include "CORE/Strings.h"

DirectoryListing::DirectoryListing(const char* path, const char* filePattern, int listingFlags)
    : directory(convertSlashes(SlashKind::kBackslash, path)), pattern(filePattern), flags(listingFlags) {
    rescan();
}

void DirectoryListing::rescan() {
    files.clear();
    subdirectories.clear();
    // Apart from "*.*", only the pattern's extension counts: "a*.txt" selects the same files as
    // "*.txt".
    const std::string extension = getFileExtension(pattern);
    DirectoryIterator iterator;
    iterator.open(directory.c_str());
    for (std::string name; iterator.next(name);) {
        // No flags were passed to `open`, so hidden and system entries arrive as empty names. The
        // "/." test drops "/." and "/.." as well as names like "/.cache".
        if (name.empty() || name.starts_with("/."))
            continue;
        if (name.starts_with('/'))
            subdirectories.push_back(name.substr(1));
        else if (pattern == "*.*" || hasExtension(name.c_str(), extension.c_str()))
            files.push_back(flags & kWithoutExtension ? getFileName(name) : name);
    }
}

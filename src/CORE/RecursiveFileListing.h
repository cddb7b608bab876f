#pragma once

#include "CORE/DirectoryListing.h"
#include "CORE/Files.h"
#include "CORE/Paths.h"

/// The full paths of the files that a `DirectoryListing` selects, in a whole tree. Links aren't entered.
class RecursiveFileListing {
public:
    RecursiveFileListing(const char* path, const char* filePattern, int listingFlags)
        : root(path), pattern(filePattern), flags(listingFlags) {
        rescan();
    }

    void rescan() {
        files.clear();
        scan(root);
    }

    const std::vector<std::string>& getFiles() const { return files; }

private:
    void scan(const std::string& directory) {
        const DirectoryListing listing(directory.c_str(), pattern.c_str(), flags);
        for (const std::string& name : listing.getFiles())
            files.push_back(Core::joinPath(directory, name));
        for (const std::string& name : listing.getSubdirectories())
            if (const std::string child = Core::joinPath(directory, name); !Core::isLink(child))
                scan(child);
    }

    std::string root;
    std::string pattern;
    int flags;
    std::vector<std::string> files;
};

#pragma once

#include <string>
#include <vector>

/// The files of a directory that fit a pattern, "*.*" or one like "*.fxPreset" in any case, and its sub-directories.
/// Hidden and system entries, and sub-directories whose names begin with a dot, are left out.
class DirectoryListing {
public:
    enum Flag : int { kWithoutExtension = 1 };

    DirectoryListing(const char* path, const char* filePattern, int listingFlags);

    void rescan();

    /// With '\' separators.
    const std::string& getDirectory() const { return directory; }
    const std::vector<std::string>& getFiles() const { return files; }
    const std::vector<std::string>& getSubdirectories() const { return subdirectories; }

private:
    std::string directory;
    std::string pattern;
    int flags;
    std::vector<std::string> files;
    std::vector<std::string> subdirectories;
};

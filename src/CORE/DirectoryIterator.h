#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

/// Goes through one directory in the file system's order. Directories come with a leading '/', "/." and "/.."
/// among them. Belongs to one thread.
class DirectoryIterator {
public:
    enum Flag : int { kIncludeHidden = 1, kIncludeSystem = 2 };

    /// Null stands for the current directory, and the empty path for none. With `create`, a missing directory is
    /// made (its parents are not).
    void open(const char* directory, bool create = false, int flags = 0);
    /// False at the end. An entry that the flags hide is reported with an empty name.
    bool next(std::string& name);
    /// Ends the search; a later `next` starts it again.
    void close();

private:
    std::optional<std::string> path;
    int included = 0;
    bool started = false;
    std::vector<std::string> names;
    std::size_t nextName = 0;
};

using sdkDirectoryIterator = DirectoryIterator;

/// [any] Appends every entry, hidden and system ones too.
void ListDirectory(const char* directory, std::vector<std::string>& entries);
/// [any] The same, and `depth` levels further down with paths relative to `directory`, such as "/Old/Deep" and
/// "Old/Bass.fxPreset". Links aren't entered.
void ListDirectoryRecursive(const char* directory, std::vector<std::string>& entries, int depth);

#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Moxel {

/// An entry in the type list of a file dialog: `{"Impulse Samples", {"wav", "aif"}}`.
struct CFileTypeFilter {
    /// Extensions have no dot; "*" stands for any file.
    CFileTypeFilter(std::string description, std::initializer_list<const char*> extensions)
        : description(std::move(description)), extensions(extensions.begin(), extensions.end()) {}
    CFileTypeFilter(std::string description, std::string extension, std::string second)
        : description(std::move(description)), extensions{std::move(extension)}, secondList{std::move(second)} {}

    /// Empty when there is none at that index.
    std::string getExtension(int index) const {
        return index >= 0 && std::cmp_less(index, extensions.size()) ? extensions[index].c_str() : "";
    }

    std::string description;
    std::vector<std::string> extensions;
    std::vector<std::string> secondList;  ///< kept for the owner; no dialog reads it
};

}  // namespace Moxel

#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

/// A fresh folder that is deleted with all its content at the end of the scope. Paths are UTF-8 with '/'.
/// It uses the standard library alone, so it can check our own file functions.
class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        do
            root = std::filesystem::temp_directory_path() / ("yox-test-" + std::to_string(random()));
        while (!std::filesystem::create_directory(root));
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// The folder itself, without a trailing '/'.
    std::string path() const {
        const std::u8string text = root.generic_u8string();
        return {text.begin(), text.end()};
    }
    std::string path(std::string_view relative) const { return path() + '/' + std::string(relative); }

    /// Writes a file, creating its folders, and returns its path.
    std::string write(std::string_view relative, std::string_view content) const {
        std::filesystem::create_directories(locate(relative).parent_path());
        std::ofstream(locate(relative), std::ios::binary) << content;
        return path(relative);
    }
    /// Empty when the file is missing.
    std::string read(std::string_view relative) const {
        std::ifstream file(locate(relative), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    bool has(std::string_view relative) const { return std::filesystem::exists(locate(relative)); }

    std::filesystem::path locate(std::string_view relative) const {
        return root / std::u8string(relative.begin(), relative.end());
    }

private:
    std::filesystem::path root;
};

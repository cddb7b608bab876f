#include "host/File.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Host {

Bytes readFile(const std::string& path) {
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, Core::ByteSpan content) {
    std::ofstream file(std::filesystem::path(path), std::ios::binary);
    if (!(file << Core::asText(content) << std::flush))
        throw std::runtime_error("cannot write " + path);
}

}  // namespace Host

/*
 * Turns the failures that Core's file functions report, an empty optional or false, into
 * exceptions whose messages name the path.
 */
#include "host/File.h"

#include "CORE/Files.h"

#include <stdexcept>

namespace Host {

Bytes readFile(const std::string& path) {
    std::optional<Bytes> content = Core::readFile(path);
    if (!content)
        throw std::runtime_error("cannot read " + path);
    return std::move(*content);
}

void writeFile(const std::string& path, Core::ByteSpan content) {
    if (!Core::writeFile(path, content))
        throw std::runtime_error("cannot write " + path);
}

}  // namespace Host

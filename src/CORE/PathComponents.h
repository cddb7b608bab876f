#pragma once

#include "CORE/Paths.h"

#include <algorithm>

/// A relative path as a row of NUL-terminated components, which ends with an empty one.
class PathComponents {
public:
    /// One leading separator is dropped.
    explicit PathComponents(std::string_view path)
        : buffer(path.substr(!path.empty() && Core::isPathSeparator(path[0]) ? 1 : 0)),
          lastAt(buffer.find_last_of("/\\") + 1) {
        std::ranges::replace_if(buffer, Core::isPathSeparator, '\0');
        buffer.append(3, '\0');
    }

    const char* first() const { return buffer.data(); }
    /// The file name.
    const char* last() const { return buffer.data() + lastAt; }

private:
    std::string buffer;
    std::size_t lastAt;
};

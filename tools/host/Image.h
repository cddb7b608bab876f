#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Host {

struct Point {
    int x = 0;
    int y = 0;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// An opaque picture.
struct Image {
    /// 0xRRGGBB
    uint32_t at(Point point) const { return pixels.at(static_cast<size_t>(point.y * size.width + point.x)); }
    Image crop(Point corner, Size part) const;
    /// Throws std::runtime_error.
    void savePng(const std::string& path) const;

    bool operator==(const Image&) const = default;

    Size size;
    std::vector<uint32_t> pixels;  ///< row by row from the top
};

}  // namespace Host

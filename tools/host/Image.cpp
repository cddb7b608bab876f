/*
 * Cuts parts out of a picture and writes pictures as PNG files, encoded in memory first.
 */
#include "host/Image.h"

#include "host/File.h"

#include <png.h>
#include <stdexcept>

namespace Host {

Image Image::crop(Point corner, Size part) const {
    Image result{part};
    // Row by row, the order in which `pixels` is stored.
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x)
            result.pixels.push_back(at({corner.x + x, corner.y + y}));
    return result;
}

void Image::savePng(const std::string& path) const {
    // Red, green and blue, without the top byte: 0xFF123456 becomes 12 34 56.
    Bytes rgb;
    for (const uint32_t pixel : pixels)
        for (const int shift : {16, 8, 0})
            rgb.push_back(static_cast<uint8_t>(pixel >> shift));

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(size.width);
    png.height = static_cast<png_uint_32>(size.height);
    png.format = PNG_FORMAT_RGB;
    // An upper bound; the encoder then sets `length` to the bytes used, and only those are
    // written.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    Bytes file(length);
    if (!png_image_write_to_memory(&png, file.data(), &length, 0, rgb.data(), 0, nullptr))
        throw std::runtime_error("cannot encode " + path + ": " + png.message);
    Host::writeFile(path, Core::ByteSpan(file).first(length));
}

}  // namespace Host

#include "gui/IOSBitmap.h"

namespace Moxel {

bool IOSBitmap::setDimensions(int newWidth, int newHeight) {
    // Sizes are 32-bit numbers, and the platform puts a header in front of the pixels.
    constexpr std::int64_t kMaxPixels = (INT32_MAX - 64) / CanvasImage::kBytesPerPixel;
    const int columns = std::max(newWidth, 1);
    const int rows = std::max(newHeight, 1);
    if (newWidth < 0 || newHeight < 0 || std::int64_t{columns} * rows > kMaxPixels)
        return false;
    width = columns;
    height = rows;
    return true;
}

CanvasImage IOSBitmap::describe(int stride) {
    std::uint8_t* pixels = getPixels();
    return pixels ? CanvasImage(pixels, width, height, stride) : CanvasImage();
}

}  // namespace Moxel

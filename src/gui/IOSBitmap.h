#pragma once

#include "canvas/CanvasImage.h"
#include "gui/CRect.h"

#include <cstdint>
#include <memory>

namespace Moxel {

/// [gui] A block of 32-bit pixels (blue, green, red, alpha) that the platform can copy to a window. The window shows
/// the first row in memory at the bottom.
class IOSBitmap {
public:
    virtual ~IOSBitmap() = default;

    /// Null without pixels.
    virtual std::uint8_t* getPixels() = 0;
    /// Replaces the pixels by zeroed ones; a width or height of 0 becomes 1. False, and no pixels, for a size that is
    /// negative or too large.
    virtual bool create(int newWidth, int newHeight) = 0;
    virtual void release() {}
    /// Without a source, all of the bitmap; without a destination, to where the source lies. Stretches when they
    /// differ.
    virtual void blit(void* deviceContext, const CRect* destination, const CRect* source) = 0;

    static constexpr int getBitsPerPixel() { return CanvasImage::kBytesPerPixel * 8; }
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getStride() const { return width * CanvasImage::kBytesPerPixel; }
    int getByteSize() const { return getStride() * height; }

    /// The pixels with row 0 first in memory, as images keep them.
    CanvasImage topDownImage() { return describe(getStride()); }
    /// The pixels with row 0 where a window shows its top line.
    CanvasImage bottomUpImage() { return describe(-getStride()); }

protected:
    /// Stores the size that `create` was asked for, if it can be had.
    bool setDimensions(int newWidth, int newHeight);

private:
    CanvasImage describe(int stride);

    int width = 0;
    int height = 0;
};

/// Defined by the platform. The bitmap has no pixels yet.
std::unique_ptr<IOSBitmap> createPlatformBitmap();

}  // namespace Moxel

#pragma once

#include "gui/IOSBitmap.h"

#include <windows.h>

#include <memory>

namespace Moxel {

/// [gui] A device-independent bitmap in plain memory; it holds no GDI object.
class CWin32Bitmap : public IOSBitmap {
public:
    /// A header, followed directly by the pixels.
    using Block = std::unique_ptr<std::uint8_t[]>;

    std::uint8_t* getPixels() override { return block ? block.get() + sizeof(BITMAPINFOHEADER) : nullptr; }
    bool create(int newWidth, int newHeight) override;
    void release() override { block.reset(); }
    void blit(void* deviceContext, const CRect* destination, const CRect* source) override;

private:
    /// A block for the stored size, with its header filled in and its pixels not cleared; null without memory.
    Block allocateBlock() const;

    Block block;
};

}  // namespace Moxel

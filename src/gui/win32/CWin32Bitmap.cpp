#include "gui/win32/CWin32Bitmap.h"

#include <algorithm>
#include <new>

namespace Moxel {
namespace {

struct PixelArea {
    explicit PixelArea(const CRect& rect)
        : x(static_cast<int>(rect.left)), y(static_cast<int>(rect.top)), width(static_cast<int>(rect.right) - x),
          height(static_cast<int>(rect.bottom) - y) {}

    int x, y, width, height;
};

}  // namespace

std::unique_ptr<IOSBitmap> createPlatformBitmap() {
    return std::make_unique<CWin32Bitmap>();
}

CWin32Bitmap::Block CWin32Bitmap::allocateBlock() const {
    Block allocated(new (std::nothrow) std::uint8_t[sizeof(BITMAPINFOHEADER) + getByteSize()]);
    if (allocated)
        new (allocated.get()) BITMAPINFOHEADER{.biSize = sizeof(BITMAPINFOHEADER),
                                               .biWidth = getWidth(),
                                               .biHeight = getHeight(),
                                               .biPlanes = 1,
                                               .biBitCount = getBitsPerPixel(),
                                               .biCompression = BI_RGB,
                                               .biSizeImage = static_cast<DWORD>(getByteSize())};
    return allocated;
}

bool CWin32Bitmap::create(int newWidth, int newHeight) {
    release();
    if (setDimensions(newWidth, newHeight))
        block = allocateBlock();
    if (block)
        std::fill_n(getPixels(), getByteSize(), 0);
    return block != nullptr;
}

void CWin32Bitmap::blit(void* deviceContext, const CRect* destination, const CRect* source) {
    if (!block)
        return;
    const auto device = static_cast<HDC>(deviceContext);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(block.get());
    const PixelArea from(source ? *source : CRect(0.0, 0.0, getWidth(), getHeight()));
    const PixelArea to = destination ? PixelArea(*destination) : from;
    if (to.width == from.width && to.height == from.height) {
        SetDIBitsToDevice(device, to.x, to.y, to.width, to.height, from.x, from.y, 0, getHeight(), getPixels(), info,
                          DIB_RGB_COLORS);
    } else {
        SetStretchBltMode(device, HALFTONE);
        StretchDIBits(device, to.x, to.y, to.width, to.height, from.x, from.y, from.width, from.height, getPixels(),
                      info, DIB_RGB_COLORS, SRCCOPY);
    }
}

}  // namespace Moxel

/*
 * Backs a frame with a window that exists only in memory. Pixels are read from the frame's
 * offscreen bitmap, and a request to repaint is merely counted and its rectangle kept; a resize
 * goes through the same record. The mouse position is asked back from the frame, and the text
 * editors and option menus made here are fakes too.
 */
#include "support/native/gui/FakeFrame.h"

#include "gui/CFrame.h"
#include "gui/IOSBitmap.h"
#include "support/native/gui/FakeOptionMenu.h"
#include "support/native/gui/FakeTextEdit.h"

#include <png.h>

#include <vector>

namespace Moxel {

SharedPointer<IFrame> createPlatformFrame(CFrame& frame, const CRect& rect, void*) {
    return SharedPointer<IFrame>::adopt(new FakeFrame(frame, rect));
}

FakeFrame& FakeFrame::of(const CFrame& frame) {
    // The unchecked cast relies on createPlatformFrame above making a FakeFrame.
    return static_cast<FakeFrame&>(*frame.getPlatformFrame());
}

CColor FakeFrame::pixel(int x, int y) const {
    const std::uint8_t* bytes = frame.getOffscreen()->bottomUpImage().pixelAt(x, y);
    return {bytes[CanvasImage::kRed], bytes[CanvasImage::kGreen], bytes[CanvasImage::kBlue], 255};
}

bool FakeFrame::savePng(const char* path) const {
    png_image file{.version = PNG_IMAGE_VERSION,
                   .width = static_cast<png_uint_32>(frame.getOffscreen()->getWidth()),
                   .height = static_cast<png_uint_32>(frame.getOffscreen()->getHeight()),
                   .format = PNG_FORMAT_RGBA};
    std::vector<CColor> colors;
    // Row by row: with a width of 100, i = 250 is x = 50, y = 2.
    for (png_uint_32 i = 0; i < file.width * file.height; ++i)
        colors.push_back(pixel(i % file.width, i / file.width));
    // The stride of 0 tells libpng that the rows are tightly packed. The colors are passed as raw
    // bytes, so CColor must be laid out as red, green, blue, alpha.
    return png_image_write_to_file(&file, path, 0, colors.data(), 0, nullptr) != 0;
}

bool FakeFrame::getPosition(CPoint& out) const {
    out = {};
    return true;
}

bool FakeFrame::setSize(const CRect& rect) {
    // The size is kept from the origin, while the repaint is recorded with rect as given.
    area = rect.localBounds();
    return invalidRect(rect);
}

bool FakeFrame::getSize(CRect& out) const {
    out = area;
    return true;
}

bool FakeFrame::getCurrentMouseLocation(CPoint& out) const {
    out = frame.getCurrentMouseLocation();
    return true;
}

bool FakeFrame::setMouseCursor(CCursorType type) {
    cursor = type;
    return true;
}

bool FakeFrame::invalidRect(const CRect& rect) {
    ++repaintCount;
    lastRepaint = rect;
    return true;
}

std::unique_ptr<IOSTextEdit> FakeFrame::createTextEdit(ITextEditCallback* callback) {
    return std::make_unique<FakeTextEdit>(callback);
}

std::unique_ptr<IOSOptionMenu> FakeFrame::createOptionMenu() {
    return std::make_unique<FakeOptionMenu>();
}

}  // namespace Moxel

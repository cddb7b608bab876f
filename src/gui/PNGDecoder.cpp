/*
 * Decodes a PNG through libpng into a bitmap's 32-bit rows, then multiplies the colours by alpha.
 * `readPng` owns the libpng structures, and `decodeGuarded` sets the point to which errors jump
 * back. A failed read or damaged data therefore ends as a plain false, after which the structures
 * are still freed.
 */
#include "gui/PNGDecoder.h"

#include "gui/IOSBitmap.h"
#include "gui/PNGStreams.h"

#include <png.h>

#include <csetjmp>

namespace Moxel {
namespace {

// libpng reports errors with longjmp, so nothing that `decodeGuarded` calls may hold an object with a destructor.

void readFromStream(png_structp png, png_bytep buffer, std::size_t byteCount) {
    if (!static_cast<IMoxelPNGStream*>(png_get_io_ptr(png))->read(buffer, byteCount))
        png_error(png, "cut short");
}

/// The default handlers would write to the host's console.
void onError(png_structp png, png_const_charp) {
    // libpng requires that an error handler does not return; this lands in `decodeGuarded`.
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

void requestBgraPixels(png_structp png, png_infop info) {
    png_set_expand(png);  // palettes, small depths, and transparency chunks to alpha
    png_set_strip_16(png);
    if (!(png_get_color_type(png, info) & PNG_COLOR_MASK_COLOR))
        png_set_gray_to_rgb(png);
    // Adds an opaque alpha byte to images without alpha; those that have one keep it.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
}

bool decode(png_structp png, png_infop info, IOSBitmap& bitmap) {
    png_read_info(png, info);
    requestBgraPixels(png, info);
    // Interlaced images take seven passes over the same rows, each filling in more pixels, others
    // just one.
    const int passes = png_set_interlace_handling(png);
    // Makes the row size below reflect the conversions requested above.
    png_read_update_info(png, info);

    const auto width = static_cast<int>(png_get_image_width(png, info));
    const auto height = static_cast<int>(png_get_image_height(png, info));
    // Rows are written straight into the bitmap, so libpng's row size must match: 10 pixels need
    // 40 bytes.
    if (!bitmap.create(width, height) || png_get_rowbytes(png, info) != static_cast<std::size_t>(bitmap.getStride()))
        return false;

    const CanvasImage image = bitmap.topDownImage();
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < height; ++y)
            png_read_row(png, image.pixelAt(0, y), nullptr);
    png_read_end(png, nullptr);
    return true;
}

bool decodeGuarded(png_structp png, png_infop info, IOSBitmap& bitmap) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    return decode(png, info, bitmap);
}

// The shift divides by 256: a channel of 200 at alpha 128 becomes 100. Alpha itself stays.
void premultiply(IOSBitmap& bitmap) {
    std::uint8_t* const end = bitmap.getPixels() + bitmap.getByteSize();
    for (std::uint8_t* pixel = bitmap.getPixels(); pixel != end; pixel += CanvasImage::kBytesPerPixel)
        for (const auto channel : {CanvasImage::kBlue, CanvasImage::kGreen, CanvasImage::kRed})
            pixel[channel] = static_cast<std::uint8_t>(pixel[channel] * pixel[CanvasImage::kAlpha] >> 8);
}

}  // namespace

bool readPng(IMoxelPNGStream& stream, IOSBitmap& bitmap) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    png_infop info = png_create_info_struct(png);
    png_set_read_fn(png, &stream, readFromStream);
    // `info` is also null when `png` could not be created, so one check covers both.
    const bool decoded = info && decodeGuarded(png, info, bitmap);
    png_destroy_read_struct(&png, &info, nullptr);
    if (decoded)
        premultiply(bitmap);
    return decoded;
}

}  // namespace Moxel

/*
 * Changes canvas pixels in place, with one shared loop applying a small function to each pixel of
 * a rectangle. The loop first limits the rectangle to the image, so the filters themselves need no
 * bounds checks. Results are clamped to a byte before they are stored.
 */
#include "gui/PixelFilters.h"

#include "canvas/AggCanvas.h"

#include <span>

namespace Moxel {
namespace {

using Pixel = std::span<std::uint8_t, CanvasImage::kBytesPerPixel>;

template <class Filter>
void filterPixels(AggCanvas& canvas, const CRect& rect, Filter filter) {
    const CanvasImage image = canvas.getImage();
    // Normalizing first lets a rectangle with swapped edges still cover its area.
    const CRect area = rect.normalized().intersection(CRect(0.0, 0.0, image.width, image.height));
    if (area.isEmpty())
        return;
    const int left = static_cast<int>(area.left);
    const int right = left + static_cast<int>(area.getWidth());
    for (int y = static_cast<int>(area.top); y < area.bottom; ++y)
        for (int x = left; x < right; ++x)
            filter(Pixel(image.pixelAt(x, y), Pixel::extent));
}

std::uint8_t toChannel(double value) {
    // Clamps before the cast, since converting an out-of-range double to a byte is undefined.
    // Fractions are dropped.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
}

}  // namespace

void desaturateRect(AggCanvas& canvas, const CRect& rect, float amount) {
    desaturateRectWeighted(canvas, rect, amount, 1.0f, 1.0f, 1.0f);
}

void desaturateRectWeighted(AggCanvas& canvas, const CRect& rect, float amount, float redWeight, float greenWeight,
                            float blueWeight) {
    filterPixels(canvas, rect, [&](Pixel pixel) {
        const float sum = redWeight * pixel[CanvasImage::kRed] + greenWeight * pixel[CanvasImage::kGreen] +
                          blueWeight * pixel[CanvasImage::kBlue];
        // Taken before the loop overwrites the channels. With weights of 1, red 100, green 50 and
        // blue 50 give 66; at amount 0.5, red becomes 83. Alpha is left alone.
        const int grey = toChannel(sum * (1.0 / 3.0));
        for (std::uint8_t& channel : pixel.first<CanvasImage::kAlpha>())
            channel = toChannel(channel + (grey - channel) * amount);
    });
}

void scaleRectChannels(AggCanvas& canvas, const CRect& rect, float factor) {
    filterPixels(canvas, rect, [factor](Pixel pixel) {
        for (std::uint8_t& channel : pixel)
            channel = toChannel(channel * factor);
    });
}

}  // namespace Moxel

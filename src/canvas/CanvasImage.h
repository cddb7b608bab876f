#pragma once

#include <cstddef>
#include <cstdint>

/// Describes a block of 4-byte pixels, stored blue, green, red, alpha, that somebody else owns. Where the block holds
/// an image, its colours are premultiplied. Row 0 is the top line. All fields zero: no image.
struct CanvasImage {
    static constexpr int kBytesPerPixel = 4;

    /// Where a channel lies within a pixel.
    enum Channel { kBlue, kGreen, kRed, kAlpha };

    constexpr CanvasImage() = default;
    constexpr CanvasImage(std::uint8_t* block, std::uint32_t columns, std::uint32_t rows, std::int32_t rowStride)
        : pixels(block), firstRow(block), width(columns), height(rows), stride(rowStride) {
        if (block && stride < 0 && height > 0)
            firstRow -= static_cast<std::ptrdiff_t>(height - 1) * stride;
    }

    constexpr bool isEmpty() const { return !pixels || width == 0 || height == 0; }

    /// The first byte of a pixel, which must lie inside the block.
    constexpr std::uint8_t* pixelAt(std::ptrdiff_t x, std::ptrdiff_t y) const {
        return firstRow + y * stride + x * kBytesPerPixel;
    }

    std::uint8_t* pixels = nullptr;    ///< the lowest address of the block
    std::uint8_t* firstRow = nullptr;  ///< row 0: the last row in memory when the stride is negative
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::int32_t stride = 0;  ///< bytes from a row to the one below it; negative for a bottom-up block
};

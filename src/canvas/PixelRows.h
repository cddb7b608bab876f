#pragma once

#include <cstdint>

/// The inner loops of a redraw, four pixels at a time. Rows hold `count` pixels of blue, green, red, alpha and need no
/// alignment; a `pixel` is those four bytes as one number. Results are rounded to the nearest level.
namespace PixelRows {

void fill(std::uint8_t* row, int count, std::uint32_t pixel);

/// Moves every channel by `alpha` / 255 of the way towards `pixel`.
void mix(std::uint8_t* row, int count, std::uint32_t pixel, std::uint8_t alpha);

/// Lays premultiplied pixels, scaled by `cover` / 255, over the row.
void blend(std::uint8_t* row, const std::uint8_t* source, int count, std::uint8_t cover);

/// Adds premultiplied pixels, scaled by `cover` / 255, to the row. Channels saturate.
void add(std::uint8_t* row, const std::uint8_t* source, int count, std::uint8_t cover);

}  // namespace PixelRows

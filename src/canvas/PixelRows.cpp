/*
 * Fills, mixes, blends and adds rows of 4-byte pixels with SSE2. Each operation hands
 * combineRows() a function on blocks of four pixels. Channel products are widened to 16 bits,
 * divided by 255 with rounding and packed again in scale().
 */
#include "canvas/PixelRows.h"

#include <cstring>
#include <emmintrin.h>

namespace PixelRows {

namespace {

using Block = __m128i;  // four pixels
constexpr int kPixelBytes = 4;
constexpr int kBlockPixels = 4;

/// Replaces the row's pixels, a block at a time, by what `combine` makes of them and of the source's.
template <class Combine>
void combineRows(std::uint8_t* row, const std::uint8_t* source, int count, Combine combine) {
    for (; count >= kBlockPixels; count -= kBlockPixels, row += sizeof(Block), source += sizeof(Block)) {
        const Block below = _mm_loadu_si128(reinterpret_cast<const Block*>(row));
        const Block above = _mm_loadu_si128(reinterpret_cast<const Block*>(source));
        _mm_storeu_si128(reinterpret_cast<Block*>(row), combine(below, above));
    }
    for (; count > 0; --count, row += kPixelBytes, source += kPixelBytes) {
        int below, above;
        std::memcpy(&below, row, kPixelBytes);
        std::memcpy(&above, source, kPixelBytes);
        // The pixel is repeated in all four lanes, so that tests over a whole block, as in over(),
        // hold for a single one too.
        const int result = _mm_cvtsi128_si32(combine(_mm_set1_epi32(below), _mm_set1_epi32(above)));
        std::memcpy(row, &result, kPixelBytes);
    }
}

/// A block with 16 bits for each channel.
struct WideBlock {
    explicit WideBlock(Block block)
        : low(_mm_unpacklo_epi8(block, _mm_setzero_si128())), high(_mm_unpackhi_epi8(block, _mm_setzero_si128())) {}
    Block low, high;
};

/// (channel * factor + offset) / 255 for every channel.
inline Block scale(Block block, const WideBlock& factors, Block offsets = _mm_setzero_si128()) {
    // Adding 128 and taking the high half of a product with 257 divides by 255, rounded: 200 * 128
    // gives 25728, then 100. Product plus offset must not exceed 255 * 255, or 16 bits could
    // overflow.
    const Block roundedOffsets = _mm_add_epi16(offsets, _mm_set1_epi16(128));
    const auto scaleHalf = [roundedOffsets](Block channels, Block by) {
        return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(channels, by), roundedOffsets), _mm_set1_epi16(257));
    };
    const WideBlock wide(block);
    return _mm_packus_epi16(scaleHalf(wide.low, factors.low), scaleHalf(wide.high, factors.high));
}

WideBlock everyChannel(int value) {
    return WideBlock(_mm_set1_epi8(static_cast<char>(value)));
}

inline Block over(Block below, Block above) {
    constexpr int kAllLanes = 0xFFFF;
    const Block alpha = _mm_srli_epi32(above, 24);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255))) == kAllLanes)
        return above;
    const Block isClear = _mm_cmpeq_epi32(alpha, _mm_setzero_si128());
    if (_mm_movemask_epi8(isClear) == kAllLanes)
        return below;
    // A veil of black at the faintest alpha, as laid under a grid, keeps opaque pixels whose channels are all below
    // the middle exactly as they are: each scales back to itself, and the alpha is made whole again.
    const Block veil = _mm_set1_epi32(0x01000000);
    // Channel 100 becomes 100 * 254 / 255 = 99.6, which rounds back to 100, whereas 128 would drop
    // to 127.
    const Block darkAndOpaque = _mm_cmpeq_epi32(_mm_and_si128(below, _mm_set1_epi32(static_cast<int>(0xFF808080u))),
                                                _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    if (_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi32(above, veil), darkAndOpaque)) == kAllLanes)
        return below;

    // Spreads 255 - alpha over the pixel's four bytes: alpha 0x40 gives 0xBF, then 0xBFBFBFBF.
    Block rest = _mm_xor_si128(alpha, _mm_set1_epi32(255));
    rest = _mm_or_si128(rest, _mm_slli_epi32(rest, 8));
    rest = _mm_or_si128(rest, _mm_slli_epi32(rest, 16));
    // A pixel of alpha 0 adds nothing, even if its colour bytes are not zero.
    return _mm_adds_epu8(_mm_andnot_si128(isClear, above), scale(below, WideBlock(rest)));
}

}  // namespace

void fill(std::uint8_t* row, int count, std::uint32_t pixel) {
    const Block block = _mm_set1_epi32(static_cast<int>(pixel));
    // The row serves as its own source, since neither input is used.
    combineRows(row, row, count, [block](Block, Block) { return block; });
}

void mix(std::uint8_t* row, int count, std::uint32_t pixel, std::uint8_t alpha) {
    // The low half holds two copies of the pixel, which suits both halves in scale(). Mixing 200
    // into 100 at alpha 51 gives (100 * 204 + 200 * 51) / 255 = 120.
    const Block share = _mm_mullo_epi16(WideBlock(_mm_set1_epi32(static_cast<int>(pixel))).low, _mm_set1_epi16(alpha));
    const WideBlock rest = everyChannel(255 - alpha);
    combineRows(row, row, count, [&](Block below, Block) { return scale(below, rest, share); });
}

void blend(std::uint8_t* row, const std::uint8_t* source, int count, std::uint8_t cover) {
    const WideBlock factors = everyChannel(cover);
    // Full cover would scale the source to itself, so that step is left out. Otherwise alpha
    // shrinks along with the colours, which keeps the source premultiplied.
    if (cover == 255)
        combineRows(row, source, count, [](Block below, Block above) { return over(below, above); });
    else
        combineRows(row, source, count, [&](Block below, Block above) { return over(below, scale(above, factors)); });
}

void add(std::uint8_t* row, const std::uint8_t* source, int count, std::uint8_t cover) {
    const WideBlock factors = everyChannel(cover);
    combineRows(row, source, count,
                [&](Block below, Block above) { return _mm_adds_epu8(below, scale(above, factors)); });
}

}  // namespace PixelRows

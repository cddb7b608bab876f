#pragma once

#include <cstdint>

/// red | green << 8 | blue << 16 | alpha << 24, not premultiplied.
using PackedColor = std::uint32_t;

/// Only the low 8 bits of each channel count.
constexpr PackedColor packColor(unsigned red, unsigned green, unsigned blue, unsigned alpha = 255) {
    return (red & 255) | (green & 255) << 8 | (blue & 255) << 16 | (alpha & 255) << 24;
}

/// How what is drawn combines with the pixels that are already there.
enum class BlendMode : std::int32_t {
    Clear,
    Src,
    Dst,
    SrcOver,
    DstOver,
    SrcIn,
    DstIn,
    SrcOut,
    DstOut,
    SrcAtop,
    DstAtop,
    Xor,
    Plus,   ///< additive, each channel saturating
    Minus,  ///< drawn as Alpha: AGG has no such operator
    Multiply,
    Screen,
    Overlay,
    Darken,
    Lighten,
    ColorDodge,
    ColorBurn,
    HardLight,
    SoftLight,
    Difference,
    Exclusion,
    Contrast,   ///< drawn as Alpha
    Invert,     ///< drawn as Alpha
    InvertRgb,  ///< drawn as Alpha
    Alpha,      ///< plain alpha blending
};

enum class DrawPathMode : std::int32_t { Fill, Stroke, FillAndStroke, FillWithLinePaint };

/// How a transformed image is sampled.
enum class ImageFilter : std::int32_t {
    Nearest,
    Bilinear,
    Hanning,
    Hermite,
    Quadric,
    Bicubic,
    Catrom,
    Spline16,
    Spline36,
    Blackman144,
};

enum class ImageResampleMode : std::int32_t { Never, Always, WhenShrinking };

enum class FontRenderType : std::int32_t {
    Mono,     ///< one bit of coverage, in the fill colour
    Gray,     ///< anti-aliased, in the fill paint
    Lcd,      ///< three sub-pixels a pixel, in the fill colour; never writes alpha, so it needs an opaque ground
    Outline,  ///< a path that is filled and stroked
};

enum class TextHinting : std::int32_t { None, Font, Automatic };

/// Which point of a text lies at its x.
enum class TextAlignX : std::int32_t { Left, Right, Center };

/// Which height of a capital letter lies at a text's y.
enum class TextAlignY : std::int32_t { Baseline, Top, Center };

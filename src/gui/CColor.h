#pragma once

#include <cstdint>

namespace Moxel {

/// A colour with straight (not premultiplied) alpha.
struct CColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    constexpr CColor& assign(const CColor& source) { return *this = source; }
    [[nodiscard]] constexpr CColor withAlpha(std::uint8_t opacity) const { return {red, green, blue, opacity}; }

    /// The canvas's form: red in the lowest byte, alpha in the highest.
    constexpr std::uint32_t packed() const { return red | green << 8 | blue << 16 | std::uint32_t{alpha} << 24; }

    constexpr bool operator==(const CColor&) const = default;
};

inline constexpr CColor kTransparentColor{255, 255, 255, 0};
inline constexpr CColor kBlackColor{0, 0, 0, 255};
inline constexpr CColor kWhiteColor{255, 255, 255, 255};
inline constexpr CColor kGreyColor{127, 127, 127, 255};
inline constexpr CColor kRedColor{255, 0, 0, 255};
inline constexpr CColor kGreenColor{0, 255, 0, 255};
inline constexpr CColor kBlueColor{0, 0, 255, 255};
inline constexpr CColor kYellowColor{255, 255, 0, 255};
inline constexpr CColor kMagentaColor{255, 0, 255, 255};
inline constexpr CColor kCyanColor{0, 255, 255, 255};

/// Sets red, green and blue of `color` and leaves its alpha alone. Saturation and value run from 0 to 1.
void hsvToColor(CColor& color, double hueDegrees, double saturation, double value);

/// Mixes linearly from `a` (t = 0) to `b` (t = 1).
CColor mixColors(CColor a, CColor b, float t);

/// The colour as it looks over black.
CColor colorToOpaque(CColor color);

}  // namespace Moxel

/*
 * Converts hue, saturation and value to 8-bit channels, mixes two colours and flattens alpha
 * against black. Hue conversion works on fractions from 0 to 1 and leaves the scaling to a byte to
 * hsvToColor, which clamps its inputs so that the result fits.
 */
#include "gui/CColor.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Moxel {
namespace {

std::array<double, 3> hueToFractions(double hueDegrees, double saturation, double v) {
    const double turn = std::fmod(hueDegrees, 360.0);
    // An infinite hue also arrives here as NaN. It gives black, because NaN can't be cast to a
    // sector index.
    if (std::isnan(turn))
        return {};
    const double sector = (turn < 0.0 ? turn + 360.0 : turn) / 60.0;
    const double f = sector - std::floor(sector);
    const double p = (1.0 - saturation) * v;
    const double q = (1.0 - saturation * f) * v;
    const double t = (1.0 - saturation * (1.0 - f)) * v;
    const std::array<double, 3> sectors[] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    // A tiny negative hue can round up to exactly 360 and so to sector 6, which the remainder
    // brings back to red.
    return sectors[static_cast<int>(sector) % 6];
}

}  // namespace

void hsvToColor(CColor& color, double hueDegrees, double saturation, double value) {
    value = std::clamp(value, 0.0, 1.0);
    if (saturation <= 0.0) {
        // Truncates, so a value of 0.5 gives 127, whereas the coloured path below rounds it to
        // 128.
        color.red = color.green = color.blue = static_cast<std::uint8_t>(255.0 * value);
        return;
    }
    const auto [red, green, blue] = hueToFractions(hueDegrees, std::min(saturation, 1.0), value);
    const auto channel = [](double fraction) { return static_cast<std::uint8_t>(fraction * 255.0 + 0.5); };
    color = {channel(red), channel(green), channel(blue), color.alpha};
}

CColor mixColors(CColor a, CColor b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const auto mix = [t](float first, float second) { return static_cast<std::uint8_t>(first + (second - first) * t); };
    return {mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue), mix(a.alpha, b.alpha)};
}

CColor colorToOpaque(CColor color) {
    const auto scaled = [factor = color.alpha / 255.0f](float channel) {
        return static_cast<std::uint8_t>(channel * factor);
    };
    return {scaled(color.red), scaled(color.green), scaled(color.blue), 255};
}

}  // namespace Moxel

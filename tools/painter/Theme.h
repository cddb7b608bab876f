/*
 * Defines the colour type, the shared palette and the accent of each effect family, all usable at
 * compile time.
 */
#pragma once

#include "canvas/CanvasTypes.h"
#include "editor/Layout.h"

namespace Painter {

struct Color {
    unsigned red = 0;
    unsigned green = 0;
    unsigned blue = 0;
    unsigned alpha = 255;

    constexpr Color withAlpha(unsigned value) const { return {red, green, blue, value}; }

    /// The colour `share` of the way towards another one.
    constexpr Color towards(Color other, double share) const {
        // Works in doubles, so a channel can fall as well as rise, and adds 0.5 to round: 0 to 255
        // at half way gives 128. Share belongs between 0 and 1, since a negative result does not
        // fit an unsigned. Alpha is mixed too, so a target with another alpha changes the opacity.
        const auto mix = [share](double from, double to) { return unsigned(from + (to - from) * share + 0.5); };
        return {mix(red, other.red), mix(green, other.green), mix(blue, other.blue), mix(alpha, other.alpha)};
    }

    // Implicit, so a Color can go straight to canvas calls that take a packed colour.
    constexpr operator PackedColor() const { return packColor(red, green, blue, alpha); }
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kAmber{250, 200, 60};
inline constexpr Color kAlarm{255, 84, 60};
inline constexpr Color kGrey{161, 163, 193};
inline constexpr Color kPointer{238, 240, 250};
inline constexpr Color kWell{11, 12, 17};
inline constexpr Color kChassis{19, 20, 27};
inline constexpr Color kPanelTop{48, 51, 66};
inline constexpr Color kPanelBottom{32, 34, 45};

constexpr Color accentOf(Layout::Family family) {
    switch (family) {
    case Layout::Family::Distortion:
        return {255, 112, 77};
    case Layout::Family::Dynamics:
        return {86, 170, 255};
    case Layout::Family::Equalizer:
        return {140, 214, 96};
    case Layout::Family::Modulation:
        return {184, 134, 255};
    case Layout::Family::Reverb:
        return {62, 210, 196};
    }
    // Reached only by a value that none of the cases names.
    return kGrey;
}

}  // namespace Painter

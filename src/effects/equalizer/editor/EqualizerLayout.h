/*
 * Works out at compile time where the equalizer's display and controls sit. `bandItems` derives a
 * band's items from its row in `kBandPlaces`, and `kItems` joins them behind the display into one
 * list.
 */
#pragma once

#include "editor/Layout.h"
#include "effects/equalizer/EqParameters.h"

#include <algorithm>
#include <array>

inline constexpr const char* kEqTypeNames[] = {"Peak", "LowShlf", "HighShlf", "Lowpass", "Highpass"};

namespace EqualizerLayout {

using namespace Layout;

inline constexpr Item kCurveDisplay = display("", {141, 91, 560, 230});

struct BandPlace {
    const char* caption;
    int switchX;
    Point fields;  ///< of the top left one
};

// The plates stand in two staggered rows: the first band's ends at y = 258 + 70 = 328, and the
// second band's begins at 333.
inline constexpr BandPlace kBandPlaces[Eq::kBandCount] = {
    {"Band 1", 192, {142, 275}},
    {"Band 2", 287, {237, 350}},
    {"Band 3", 381, {331, 275}},
    {"Band 4", 476, {426, 350}},
};

/// A switch under the display, tied by a line to a plate with the band's four values.
constexpr auto bandItems(int band) {
    using namespace Eq;
    const auto [caption, switchX, at] = kBandPlaces[band];
    // The lower right field; for the first band 142 + 72 = 214 and 275 + 32 = 307.
    const Point second{at.x + 72, at.y + 32};
    const Rect plate = rectAt({at.x - 7, at.y - 17}, {146, 70});
    const int lampX = switchX + kOnOffButton.frame.width / 2;
    return std::array{
        rule({lampX, 252}, {lampX, plate.top}),
        group(plate),
        onOff(parameterOf(band, kEnable), caption, {switchX, 230}).with(kLampOnly | kQuickFade).captioned(Side::Left),
        field(parameterOf(band, kFrequency), "Freq", at).with(kWholeNumbers),
        field(parameterOf(band, kGain), "Gain", {at.x, second.y}),
        field(parameterOf(band, kQ), "Q", {second.x, at.y}),
        menu(parameterOf(band, kType), "Type", rectAt(second, kFieldSize), kEqTypeNames),
    };
}

inline constexpr auto kItems = [] {
    // One display and seven items for each band; the size follows if `bandItems` gains one.
    std::array<Item, 1 + Eq::kBandCount * bandItems(0).size()> items{kCurveDisplay};
    auto next = items.begin() + 1;
    for (int band = 0; band < Eq::kBandCount; ++band)
        next = std::ranges::copy(bandItems(band), next).out;
    return items;
}();

}  // namespace EqualizerLayout

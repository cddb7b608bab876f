#pragma once

#include "painter/Picture.h"

namespace Painter {

/// The look of one size of knob. What stands still (scale, track and body) is painted into the background; a frame of
/// the film strip holds only what moves, which keeps the strips small.
struct Dial {
    double bodyRadius;
    double capRadius;
    double trackRadius;
    double trackWidth;
    double pointerStart;  ///< distance from the centre; lettering may stand inside it
    double pointerWidth;
    int scaleMarks;
    int gripRidges;
    bool litFromCentre = false;

    /// How far from the centre the knob reaches, with its scale.
    double reach() const;

    void paintBase(Picture& picture, Spot centre) const;

    /// `position` runs from 0 to 1.
    void paintFrame(Picture& picture, double position, Color accent) const;
};

inline constexpr Dial kNormalDialLook{15, 12, 18.7, 2.6, 4, 2.2, 11, 0};
inline constexpr Dial kBigDialLook{47, 39, 55, 5, 30, 3.4, 21, 48};
inline constexpr Dial kMiniDialLook{7, 5.6, 0, 0, 1, 1.8, 0, 0};
inline constexpr Dial kGainDialLook{33, 28, 38, 3, 26, 2.6, 11, 0, true};

}  // namespace Painter

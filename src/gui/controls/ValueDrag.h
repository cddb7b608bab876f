#pragma once

#include "gui/CPoint.h"
#include "gui/Input.h"

namespace Moxel {

/// Turns the distance of a straight mouse drag into a value.
class ValueDrag {
public:
    static constexpr float kDefaultRangePixels = 200.0f;
    static constexpr float kDefaultZoomFactor = 10.0f;
    /// Either button drags; the right one, like shift, drags finely.
    static constexpr CButtonState kButtons = kLeftButton | kRightButton;
    static constexpr CButtonState kFineButtons = kRightButton | kShiftKey;

    void begin(const CPoint& where, float startValue) { *this = ValueDrag(where, startValue); }

    /// The value `distance` pixels from the first point. The speed may change from call to call without a jump: the
    /// way so far keeps the speed that it was covered at.
    double valueAt(double distance, float valuePerPixel) {
        if (speed != 0.0f)
            entryValue += static_cast<float>((speed - valuePerPixel) * distance);
        speed = valuePerPixel;
        return entryValue + distance * speed;
    }

    ValueDrag() = default;

    CPoint firstPoint;
    CPoint lastPoint;

private:
    ValueDrag(const CPoint& where, float startValue) : firstPoint(where), lastPoint(where), entryValue(startValue) {}

    float entryValue = 0.0f;
    float speed = 0.0f;  ///< value a pixel; 0 before the first move
};

}  // namespace Moxel

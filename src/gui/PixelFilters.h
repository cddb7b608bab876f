#pragma once

#include "gui/CRect.h"

class AggCanvas;

namespace Moxel {

// [gui] Filters on a rectangle of a canvas's pixels, whatever its clip.

/// Moves each pixel towards its grey by `amount` (0..1).
void desaturateRect(AggCanvas& canvas, const CRect& rect, float amount);
/// The same, with the grey being a third of the weighted sum of the channels.
void desaturateRectWeighted(AggCanvas& canvas, const CRect& rect, float amount, float redWeight, float greenWeight,
                            float blueWeight);
/// Multiplies all four channels.
void scaleRectChannels(AggCanvas& canvas, const CRect& rect, float factor);

}  // namespace Moxel

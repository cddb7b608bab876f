#pragma once

namespace Moxel {

class CBitmap;

/// The level at the top edge of the equalizer's display; its negative is at the bottom.
inline constexpr float kEqRangeDb = 20.0f;
/// The pixel rows that hold the frequency labels.
inline constexpr double kEqGridFootHeight = 10.0;

/// [gui] Makes the bitmap a see-through grid of octaves and 5 dB steps, with their labels.
void paintEqGrid(CBitmap& bitmap, int width, int height);

}  // namespace Moxel

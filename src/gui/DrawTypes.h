/*
 * Gives drawing styles, modes and text alignments fixed 32-bit values, which need not be
 * consecutive.
 */
#pragma once

#include <cstdint>

namespace Moxel {

enum CDrawStyle : std::int32_t { kDrawStroked = 0, kDrawFilled = 1, kDrawFilledAndStroked = 2 };

enum CDrawMode : std::int32_t { kNormalMode = 0, kAdditiveMode = 4 };

enum class TextAlign : std::int32_t { Left = 0, Center = 1, Right = 2 };

}  // namespace Moxel

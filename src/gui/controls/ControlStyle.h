#pragma once

#include <cstdint>

namespace Moxel {

// The style of a text control is a set of these bits.

inline constexpr std::int32_t kStyleTextShadow = 0x4;
inline constexpr std::int32_t kStyleBevelBackTopLeft = 0x80;    ///< left and top edge in the back colour
inline constexpr std::int32_t kStyleBevelFrameTopLeft = 0x100;  ///< left and top edge in the frame colour
inline constexpr std::int32_t kStyleNoText = 0x800;
inline constexpr std::int32_t kStyleNoDraw = 0x1000;
inline constexpr std::int32_t kStyleEditOnDoubleClick = 0x2000;
inline constexpr std::int32_t kStyleNoOutline = 0x4000;

// Menus only. Check marks are shown with either of the two check styles.

inline constexpr std::int32_t kStyleToggleCheck = 0x1;         ///< `setCurrent` flips the entry's check mark
inline constexpr std::int32_t kStylePopupOverControl = 0x200;  ///< instead of below it
inline constexpr std::int32_t kStyleCheckCurrent = 0x400;      ///< `setValue` checks that entry alone

}  // namespace Moxel

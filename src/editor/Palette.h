#pragma once

#include "gui/CColor.h"

namespace Moxel {

/// Values, menus and markers.
inline constexpr CColor kTextAmberColor{250, 200, 60, 225};
inline constexpr CColor kDarkAmberColor{125, 100, 30, 225};

/// Captions, outlines and fills: one grey, named for its opacity.
inline constexpr CColor kSlate20Color{161, 163, 193, 20};
inline constexpr CColor kSlate60Color{161, 163, 193, 60};
inline constexpr CColor kSlate120Color{161, 163, 193, 120};
inline constexpr CColor kSlate130Color{161, 163, 193, 130};
inline constexpr CColor kSlate200Color{161, 163, 193, 200};

inline constexpr CColor kRoseGreyColor{193, 163, 161, 225};
inline constexpr CColor kOliveColor{162, 152, 43, 225};

}  // namespace Moxel

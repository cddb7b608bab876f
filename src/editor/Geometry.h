#pragma once

#include "editor/Layout.h"
#include "gui/CRect.h"

#include <cmath>

namespace Moxel {

constexpr CRect toRect(const Layout::Rect& rect) {
    return CRect::fromSize(rect.left, rect.top, rect.width(), rect.height());
}

/// Runs through the centres of a rectangle's outermost pixels, where a thin stroke is sharp.
inline CRect pixelOutline(const CRect& rect) {
    return {std::floor(rect.left) + 0.5, std::floor(rect.top) + 0.5, std::floor(rect.right) - 0.5,
            std::floor(rect.bottom) - 0.5};
}

}  // namespace Moxel

/*
 * Builds a bitmap in code, with its frames stacked from top to bottom in the order of the list.
 */
#pragma once

#include "gui/CBitmap.h"
#include "gui/CColor.h"
#include "gui/SharedPointer.h"

#include <cstring>
#include <initializer_list>

namespace Moxel {

/// Square frames of one opaque colour each.
inline SharedPointer<CBitmap> filmStrip(int side, std::initializer_list<CColor> frames) {
    auto strip = makeShared<CBitmap>();
    strip->setSize(side, side * static_cast<int>(frames.size()));
    for (int y = 0; y < strip->getHeight(); ++y) {
        // With a side of 40, rows 0 to 39 take colour 0 and row 40 takes colour 1.
        const CColor color = frames.begin()[y / side];
        const std::uint8_t pixel[] = {color.blue, color.green, color.red, 255};
        for (int x = 0; x < side; ++x)
            std::memcpy(strip->getImage().pixelAt(x, y), pixel, sizeof pixel);
    }
    return strip;
}

}  // namespace Moxel

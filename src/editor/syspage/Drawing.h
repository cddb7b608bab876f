#pragma once

#include "editor/Palette.h"
#include "gui/CDrawContext.h"
#include "gui/CFontDesc.h"

namespace Moxel {

inline constexpr double kSysPageTitleSize = 12.0;

inline void selectSysPageFont(CDrawContext& context, double size, int face = kBoldFace, CColor color = kSlate200Color) {
    context.setFont(defaultFont(), size, face);
    context.setFontColor(color);
}

/// The heading of a section of the system page, and the line that ends it.
inline void drawSection(CDrawContext& context, const CRect& rect, const char* title, double lineWidth, CColor line) {
    selectSysPageFont(context, kSysPageTitleSize);
    context.drawString(title, {rect.left, rect.top, rect.right, rect.top + kSysPageTitleSize}, true, TextAlign::Center);
    context.setLineWidth(lineWidth);
    context.setFrameColor(line);
    context.drawLine(rect.left + 0.5, rect.bottom - 0.5, rect.right - 0.5, rect.bottom - 0.5);
}

}  // namespace Moxel

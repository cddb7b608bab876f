/*
 * Keeps the lamp's brightness as an alpha value that a peak above 1 sets to 255 and draw adds to
 * the background.
 */
#include "effects/dynamics/editor/Moxel_ClipLED.h"

#include "gui/CBitmap.h"
#include "gui/CDrawContext.h"

#include <utility>

namespace Moxel {
namespace {

constexpr uint8_t kFlashAlpha = 255;
constexpr double kFadeFactor = 0.9;

}  // namespace

Moxel_ClipLED::Moxel_ClipLED(const CRect& rect, CBitmap* led) : CView(rect) {
    setBackground(led);
}

void Moxel_ClipLED::update(float left, float right) {
    // The cast truncates, so the fade runs 255, 229, 206 and does reach 0, after which quiet
    // updates cause no redraw.
    const uint8_t next = left > 1.0f || right > 1.0f ? kFlashAlpha : static_cast<uint8_t>(alpha * kFadeFactor);
    if (std::exchange(alpha, next) != next)
        setDirty(true);
}

void Moxel_ClipLED::draw(CDrawContext* context) {
    context->setDrawMode(kAdditiveMode);
    getBackground()->drawAlphaBlend(context, size, {}, alpha);
    context->setDrawMode(kNormalMode);
    setDirty(false);
}

}  // namespace Moxel

#pragma once

#include "gui/CView.h"

namespace Moxel {

/// [gui] A lamp that flashes when a peak goes above full scale, and fades with each update after it.
class Moxel_ClipLED final : public CView {
public:
    Moxel_ClipLED(const CRect& rect, CBitmap* led);

    void update(float left, float right);

    void draw(CDrawContext* context) override;
    CView* newCopy() const override { return new Moxel_ClipLED(*this); }

private:
    uint8_t alpha = 0;
};

}  // namespace Moxel

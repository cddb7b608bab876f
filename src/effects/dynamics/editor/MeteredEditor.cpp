/*
 * Ties a 30 ms timer to the time the view is attached to a container, and on a tick lets the
 * derived editor refresh its meters if the view is visible.
 */
#include "effects/dynamics/editor/MeteredEditor.h"

#include "editor/Geometry.h"

namespace Moxel {
namespace {

constexpr int kMeterPeriodMs = 30;

}  // namespace

bool MeteredEditor::attached(CView* container) {
    const bool joined = CFXGenericEditor::attached(container);
    if (joined)
        registerTimer(this, kMeterPeriodMs, /*fireNow=*/true);
    return joined;
}

bool MeteredEditor::removed(CView* container) {
    unregisterTimer(this);
    return CFXGenericEditor::removed(container);
}

void MeteredEditor::onTimer(int /*elapsedMs*/) {
    if (isVisible())
        updateMeters();
}

Moxel_SimpleLED_VU2* MeteredEditor::addReductionMeter(const Layout::Item& track, float rangeDb) {
    const Layout::LedRow& leds = *track.leds;
    // The bar starts at the right, so the track's right margin is passed as the start margin.
    auto* meter = addNew<Moxel_SimpleLED_VU2>(toRect(track.rect), 1, Moxel_SimpleLED_VU2::Orientation::FromRight,
                                              leds.pitch, leds.rightMargin, leds.leftMargin, getBitmap(leds.name));
    meter->setRange(rangeDb);
    return meter;
}

}  // namespace Moxel

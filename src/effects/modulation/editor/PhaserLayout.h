/*
 * Holds the phaser view's controls as a constant table for SyncedRateEditor.
 */
#pragma once

#include "editor/Layout.h"
#include "effects/modulation/CFXPhaser.h"

namespace PhaserLayout {

using namespace Layout;
using enum CFXPhaser::Parameter;

// The "Rate" knob starts out on kTime and is rebound to the synced time while sync is on, so that
// one needs no row. The range slider edits two parameters, kMin and kMax, in a single row.
inline constexpr Item kItems[] = {
    knob(kTime, "Rate", {268, 104}, {267, 157}).captioned(Side::Above),
    knob(kOffset, "Offset", {388, 104}, {371, 157}).captioned(Side::Above),
    knob(kStages, "Stages", {166, 288}, {218, 282}),
    knob(kDepth, "Depth", {465, 151}, {402, 195}).captioned(Side::Above),
    knob(kFeedback, "Feedback", {193, 151}, {238, 195}).captioned(Side::Above),
    knob(kSpread, "Spread", {492, 288}, {422, 282}),
    bigKnob(kMix, "Mix", {280, 187}),
    miniKnob(kPhase, "Phase", {342, 113}).captioned(Side::Above),
    onOff(kSync, "Sync", {334, 143}),
    rangeSlider(kMin, kMax, "Sweep Range", {196, 374, 507, 413}, {201, 375}),
};

}  // namespace PhaserLayout

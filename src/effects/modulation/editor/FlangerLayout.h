/*
 * Holds the flanger view's controls as a constant table for SyncedRateEditor.
 */
#pragma once

#include "editor/Layout.h"
#include "effects/modulation/CFXFlanger.h"

namespace FlangerLayout {

using namespace Layout;
using enum CFXFlanger::Parameter;

// The synced rate has no row: the editor rebinds the kSpeed knob and its field to it while sync is
// on. The kSpeed and kPhase rows must stay knobs, as the editor looks both up by parameter.
inline constexpr Item kItems[] = {
    knob(kSpeed, "Rate", {329, 91}, {320, 144}).captioned(Side::Above),
    knob(kTime, "Time", {167, 288}, {218, 277}),
    knob(kFeedback, "Feedback", {193, 151}, {238, 195}).captioned(Side::Above),
    knob(kDepth, "Depth", {465, 151}, {402, 195}).captioned(Side::Above),
    knob(kSpread, "Spread", {493, 288}, {422, 277}),
    bigKnob(kMix, "Mix", {280, 197}),
    onOff(kSync, "Sync", {322, 170}).captioned(Side::Left),
    miniKnob(kPhase, "Phase", {353, 178}).captioned(Side::Right),
    onOff(kFeedbackPhase, "Invert\nFeedback", {252, 232}).captioned(Side::Left),
    onOff(kOutputPhase, "Invert\nOutput", {416, 232}).captioned(Side::Right),
};

}  // namespace FlangerLayout

/*
 * Describes the Wobblex view as constant data: the menu titles first, then the table of controls
 * that uses them.
 */
#pragma once

#include "editor/Layout.h"
#include "effects/modulation/CFXModMaster.h"

namespace WobblexLayout {

using namespace Layout;
using enum CFXModMaster::Parameter;

inline constexpr const char* kModeTitles[] = {"RingMod", "AutoPan", "FreqMod", "FrqM.Nasty"};
// Not the order of LfoWaveform, which has no rising ramp: DblSine is entry 4 here but DoubleSine
// is 3 there. A menu position therefore can't be cast to a waveform.
inline constexpr const char* kShapeTitles[] = {"Sine", "Tri", "RampDwn", "RampUp", "DblSine", "AbsDblSin"};
inline constexpr const char* kSyncTitles[] = {"Off", "On"};

// Paired knobs mirror each other about x = 329, such as Frequency at 193 and Strength at 465, so
// move both together.
inline constexpr Item kItems[] = {
    menu(kMode, "Mode", rectAt({315, 120}, kWideFieldSize), kModeTitles, 5),
    knob(kFrequency, "Frequency", {193, 119}, {243, 156}).captioned(Side::Above),
    knob(kStrength, "Strength", {465, 119}, {397, 156}).captioned(Side::Above),
    knob(kLfoToRate, "LFO to\nRate", {156, 219}, {213, 233}),
    knob(kLfoToStrength, "LFO to\nStrength", {502, 219}, {427, 233}),
    knob(kLfoRate, "LFO Rate", {193, 319}, {238, 304}),
    knob(kLfoPhase, "LFO Phase", {465, 319}, {402, 304}),
    miniKnob(kLfoOffset, "LFO Offset", {342, 384}),
    menu(kLfoShape, "LFO Shape", rectAt({355, 347}, kFieldSize), kShapeTitles, 5),
    menu(kLfoSync, "LFO Sync", rectAt({285, 347}, kFieldSize), kSyncTitles, 4),
    bigKnob(kMix, "Mix", {280, 170}),
};

}  // namespace WobblexLayout

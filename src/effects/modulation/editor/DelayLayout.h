/*
 * Describes the delay view as constant data. The editor adds kItems first and then kPatternMenu,
 * which edits the same parameter as the division menu.
 */
#pragma once

#include "editor/Layout.h"
#include "effects/modulation/CFXDelay.h"

namespace DelayLayout {

using namespace Layout;
using enum CFXDelay::Parameter;

// Keep these in the order of DSP::DELAY::DelayMode, to which the engine casts the type's value.
inline constexpr const char* kTypeTitles[] = {"Mono L+R", "Stereo", "CrossOver", "PingPong",
                                              "Mono L",   "Mono R", "PngPng LR", "Pattern"};

// Shared by both time menus, so that swapping them moves nothing.
inline constexpr Rect kTimeMenuRect = rectAt({355, 117}, kFieldSize);

// "Time" is a label of its own because the menu beneath it changes. Lofi snaps to its centre,
// where the effect is off: its sign chooses between two kinds of degradation.
inline constexpr Item kItems[] = {
    miniKnob(kShift, "Shift", {357, 96}).captioned(Side::Above),
    menu(kType, "Type", rectAt({280, 117}, kWideFieldSize), kTypeTitles, 4),
    menu(kDivision, "", kTimeMenuRect, CFXDelay::kDivisionNames, 6),
    label("Time", Side::Above, {397, 117}),
    knob(kFeedback, "Feedback", {193, 129}, {243, 166}).captioned(Side::Above),
    knob(kLofi, "Lofi", {465, 129}, {397, 166}).with(kSnapToCentre).captioned(Side::Above),
    knob(kModulation, "Modulation", {166, 291}, {218, 282}),
    knob(kGhostQ, "Ghost Q", {492, 291}, {422, 282}),
    bigKnob(kMix, "Mix", {280, 180}),
    rangeSlider(kHighPass, kLowPass, "High Pass  /  Low Pass", {196, 375, 507, 414}, {201, 375}),
    onOff(kResetFeedback, "Reset", {334, 140}).with(kMomentary),
};

/// Takes the place of the division menu, in its well, while the type is Pattern.
inline constexpr Item kPatternMenu = menu(kDivision, "", kTimeMenuRect, CFXDelay::getPatternNames(), 6);

}  // namespace DelayLayout

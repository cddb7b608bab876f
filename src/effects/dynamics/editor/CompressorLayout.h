/*
 * Places the compressor view's knobs, switches, meters, scales and labels as compile-time
 * constants. The curve, the clip lamp and the reduction meter are named as well as listed in the
 * table, so code that needs their rectangles shares one position with the table.
 */
#pragma once

#include "editor/Layout.h"
#include "effects/dynamics/CFXCompressor.h"

namespace CompressorLayout {

using namespace Layout;
using enum CFXCompressor::Parameter;

inline constexpr Item kTransferCurve = display("Curve", rectAt({428, 327}, {76, 76}));
inline constexpr Item kClipLed = lamp("", {372, 349});
inline constexpr Item kReductionMeter = ledTrack("Reduction", {243, 381}, kReductionLeds).captioned(Side::Left);
inline constexpr Rect kInputMeterRect = rectAt({194, 344}, {183, 22});

/// The slider lies on top of the input meter, but has a scale of its own.
inline constexpr Rect kThresholdRect = rectAt({234, 350}, {157, kSliderHandle.frame.height});
inline constexpr Rect kThresholdMouseRect = rectAt({235, 344}, {144, 35});
// The travel is 125 pixels for the slider's 48 dB, so a pixel is worth about 0.4 dB.
inline constexpr int kThresholdTravelStart = 2;
inline constexpr int kThresholdTravelEnd = 127;

// Equal steps of 15 over 90 dB, which is the default range of Moxel_SimpleLED_VU2; the marks hold
// only for that range.
inline constexpr const char* kInputMarks[] = {"-90", "-75", "-60", "-45", "-30", "-15", "0"};
// These ends must agree with the -48 to 0 dB scale of CMySlider.
inline constexpr const char* kThresholdMarks[] = {"-48", "-36", "-24", "-12", "0"};
inline constexpr const char* kReductionMarks[] = {"24", "18", "12", "6", "0"};

inline constexpr Item kItems[] = {
    knob(kRatio, "Ratio", {329, 95}, {320, 145}).captioned(Side::Above),
    knob(kAttack, "Attack", {169, 164}, {220, 191}).with(kBeatTimeField).captioned(Side::Above),
    knob(kRelease, "Release", {489, 164}, {420, 191}).with(kBeatTimeField).captioned(Side::Above),
    onOff(kAutoGain, "", {395, 359}).with(kLampOnly),
    label("Auto\nGain", Side::Above, {408, 367}),
    onOff(kSideChain, "", {395, 376}).with(kLampOnly),
    label("Side\nChain", Side::Below, {407, 396}),
    kTransferCurve,
    kReductionMeter,
    scale({248, 404}, 368, kReductionMarks),
    ledTrack("", {kInputMeterRect.left, kInputMeterRect.top}, kThresholdLeds),
    ledTrack("", {kInputMeterRect.left, kInputMeterRect.bottom - kThresholdLeds.size.height}, kThresholdLeds),
    label("Input", Side::Left, {192, 355}),
    scale({200, 336}, 368, kInputMarks),
    label("Threshold", Side::Left, {241, 374}),
    scale({251, 374}, 376, kThresholdMarks),
    kClipLed,
    label("Clip", Side::Above, {386, 343}),
    bigKnob(kMix, "Mix", {280, 170}),
};

}  // namespace CompressorLayout

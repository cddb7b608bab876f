/*
 * Drives the editor of the multiband distortion with simulated mouse gestures and checks
 * parameters, recorded edits and pixels. MultibandEditor is fixture and plugin rig in one, so
 * tests call the rig directly. Fades and redraws advance only with tick, so pixels are read after
 * it, and takeEdits hands over the edits since its last call.
 */
#include "effects/distortion/editor/MBDistortionLayout.h"
#include "support/plugin_rig/PluginRig.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Moxel {
namespace {

using namespace MBDistortionLayout;
using Edits = std::vector<std::string>;

// At the default splits, the markers stand at 342.98 and 439.68. 0 dB is at y = 337, and 6 dB are 11 pixels.
constexpr CPoint kLowerMarker{343, 320};
constexpr CPoint kUpperMarker{440, 320};

// The display starts at x = 196 with 25 Hz and ends 308 pixels further right with 22050 Hz. The
// scale is bent, so equal distances are not equal ratios; x = 343 gives about 2000 Hz.
double frequencyAt(double x) {
    const double across = (x - 196) / 308;
    return 25 * std::pow(1.02, 342.48984 * 2 * across / (1 + across));
}

Edits gesture(const std::string& name) {
    return {"begin " + name, "perform " + name, "end " + name};
}

class MultibandEditor : public testing::Test, public PluginRig {
protected:
    float valueOf(uint32_t id) const { return parameter(id).getValue(); }
};

TEST_F(MultibandEditor, EveryKnobMovesItsParameter) {
    EXPECT_EQ(findDeadControls(getPanel().items), "");
}

TEST_F(MultibandEditor, MarkersShowTheSplitsAndDragThemButNotPastEachOther) {
    tick();
    for (const int x : {341, 438})
        EXPECT_GT(pixel(x, 300).red, pixel(x + 2, 300).red + 50) << x;
    move(kUpperMarker);
    EXPECT_TRUE(readout().starts_with("Split Freq. B2-B3: ")) << readout();

    // Only the horizontal way counts: the pointer may leave the display downwards without
    // disturbing the drag.
    drag(kUpperMarker, {400, 500});
    EXPECT_NEAR(valueOf(kUpperSplit), frequencyAt(400), 0.5);
    EXPECT_EQ(takeEdits(), gesture("Split Freq. B2-B3"));

    // The pointer goes far past the upper marker, now at 400, but the lower split stops at the
    // upper one divided by 1.4.
    drag(kLowerMarker, {600, 320});
    EXPECT_NEAR(valueOf(kLowerSplit), frequencyAt(400) / 1.4, 0.5);

    // At the bottom of the scale, four pixels are more than that ratio.
    parameter(kLowerSplit).setValue(40);
    // The lower marker at 40 Hz stands at x = 207.05. Four pixels further is about 47 Hz, so the
    // larger bound here is 56, which is 40 * 1.4.
    drag({400, 320}, {100, 320});
    EXPECT_NEAR(valueOf(kUpperSplit), std::max(56.0, frequencyAt(207.05 + 4)), 0.1);
}

TEST_F(MultibandEditor, AHandleLeavesTheLabelAtItsHeightReadable) {
    parameter(kGainLow).setValue(18);  // the handle is then where "+18" is written
    tick();
    int reddest = 0;
    for (int x = 197; x < 210; ++x)
        for (int y = 300; y < 308; ++y)
            reddest = std::max<int>(reddest, pixel(x, y).red);
    EXPECT_GT(reddest, 150);
}

TEST_F(MultibandEditor, AColumnSetsItsGainWithASnapAndAFineMode) {
    // 22 pixels above the line of 0 dB are 12 dB.
    click({390, 315});
    EXPECT_NEAR(valueOf(kGainMid), 12, 1e-4);
    EXPECT_EQ(takeEdits(), gesture("Gain Band 2"));
    // The drag keeps the band it began in, though it ends over the high one. Three pixels below
    // the line would be -1.6 dB, which snaps to 0.
    drag({250, 300}, {480, 340});
    EXPECT_EQ(valueOf(kGainLow), 0);
    drag({480, 300}, {480, 460});
    EXPECT_EQ(valueOf(kGainHigh), -24);

    press({250, 337});
    move({250, 326}, kLeftButton | kShiftKey);
    // The 220 pixels between the two moves would be 120 dB at the normal scale. With Shift they
    // count a tenth, 12 dB, and the first Shift move adds nothing.
    move({250, 106}, kLeftButton | kShiftKey);
    EXPECT_NEAR(valueOf(kGainLow), 12, 1e-4);
    release({250, 106});
    takeEdits();

    // A right click changes nothing, while a middle click resets its column, so just one gesture
    // is recorded.
    click({390, 370}, kRightButton);
    click({480, 300}, kMiddleButton);
    EXPECT_EQ(valueOf(kGainHigh), 0);
    EXPECT_NEAR(valueOf(kGainMid), 12, 1e-4);
    EXPECT_EQ(takeEdits(), gesture("Gain Band 3"));
}

TEST_F(MultibandEditor, ASoloFadesTheOtherMutesInAndIsRecorded) {
    constexpr Layout::Rect kMidMute = Layout::rectAt({324, 387}, {24, 20});
    tick();
    const long dark = brightness(kMidMute);
    click({201 + 25, 397});
    EXPECT_EQ(takeEdits(), Edits{}) << "between the buttons";

    click({201 + 38, 397});
    // Only the clicked switch is reported to the host, although the other bands are muted along
    // with it.
    EXPECT_EQ(takeEdits(), gesture("Solo Band 1"));
    EXPECT_EQ(readout(), "Solo Band");
    tick(5);
    const long fading = brightness(kMidMute);
    tick(15);
    EXPECT_GT(fading, dark);
    EXPECT_GT(brightness(kMidMute), fading);

    // Band 1 is soloed, so lifting the mute of band 2 solos that band as well.
    click({324 + 12, 397});
    EXPECT_EQ(takeEdits(), gesture("Mute Band 2"));
    EXPECT_EQ(valueOf(kSoloMid), 1);
    tick(20);
    EXPECT_EQ(brightness(kMidMute), dark);
}

}  // namespace
}  // namespace Moxel

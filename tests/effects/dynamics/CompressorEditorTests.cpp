/*
 * Checks the compressor's editor: the threshold slider, the transfer curve, the input meter with
 * its clip lamp, and the timer behind them. Gestures go through a PluginRig, and expectGestureTo
 * compares both the resulting threshold and the edits sent to the host. What is shown is judged by
 * the brightness of small areas, so the tests first tick until movements have come to rest and
 * compare with a reading taken before.
 */
#include "effects/dynamics/editor/CFXCompressorEditor.h"
#include "effects/dynamics/editor/CompressorLayout.h"
#include "support/plugin_rig/PluginRig.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Moxel {
namespace {

using namespace CompressorLayout;

class CompressorEditor : public testing::Test {
protected:
    /// The middle of the handle, which travels 125 pixels for 48 dB.
    static CPoint handleAt(double decibels) { return {376.0 + decibels * 125.0 / 48.0, 365.0}; }

    // The parameter holds a linear gain, so it is converted first: 0.063 is -24 dB. Taking the
    // edits also empties the list, so this must be called once after each gesture.
    void expectGestureTo(double decibels) {
        EXPECT_NEAR(20.0 * std::log10(rig.parameter(kThreshold).getValue()), decibels, 0.01);
        EXPECT_EQ(rig.takeEdits(),
                  (std::vector<std::string>{"begin Compressor Threshold", "perform Compressor Threshold",
                                            "end Compressor Threshold"}));
    }

    PluginRig rig;
};

TEST_F(CompressorEditor, EveryControlMovesItsParameter) {
    EXPECT_EQ(rig.findDeadControls(kItems), "");
}

TEST_F(CompressorEditor, TheSliderWorksInDecibelsAndReportsToTheHost) {
    // Both ends lie 9 pixels left of the middle of the handle. The grip keeps this offset, so the
    // threshold moves by exactly the distance dragged.
    rig.drag(handleAt(0) - CPoint(9, 0), handleAt(-24) - CPoint(9, 0));
    expectGestureTo(-24);
    // A wheel step is a tenth of the 48 dB range, and a positive one lowers the threshold: -24 -
    // 4.8 = -28.8. With Shift it is a hundredth, so the step back gives -28.32.
    rig.wheel(handleAt(-24), 1);
    expectGestureTo(-28.8);
    rig.wheel(handleAt(-24), -1, kShiftKey);
    expectGestureTo(-28.32);
    rig.click(handleAt(-6));
    expectGestureTo(-6);
    // Far beyond the left end, the threshold stops at -48 dB.
    rig.drag(handleAt(-6), {0, 0});
    expectGestureTo(-48);
}

TEST_F(CompressorEditor, TheCurveFollowsThresholdAndRatio) {
    // A place that lies under the curve only while that is the diagonal.
    const Rect underDiagonal = rectAt({kTransferCurve.rect.right - 12, kTransferCurve.rect.top + 25}, {6, 6});
    const auto shade = [&](float threshold, float ratio) {
        rig.parameter(kThreshold).setValue(threshold);
        rig.parameter(kRatio).setValue(ratio);
        // Gives the drawn curve time to reach the new settings before its brightness is read.
        rig.tick(20);
        return rig.brightness(underDiagonal);
    };
    const long filled = shade(1.0f, 10);
    EXPECT_LT(shade(0.01f, 10), filled);
    // At a ratio of 1 the curve is the diagonal whatever the threshold, so the area is as bright
    // as with the threshold at 0 dB.
    EXPECT_EQ(shade(0.01f, 1), filled);
}

TEST_F(CompressorEditor, NegativePeaksLightTheMeterAndTheClipLamp) {
    const auto playNegative = [&](float height) {
        std::vector<float> left(512, -height), right(512);
        // The same buffers serve as input and output, so the block is processed in place. The
        // right channel stays silent, which shows whether the meter keeps the channels apart.
        float* channels[] = {left.data(), right.data()};
        AudioBlock block(channels, 1, channels, 1, 512);
        rig.plugin().process(block);
        rig.tick(3);
    };
    rig.parameter(kThreshold).setValue(0.0f);  // gets the handle out of the way
    rig.tick(20);
    const Rect leftBar = rectAt({330, kInputMeterRect.top}, {30, 10});
    const Rect rightBar = leftBar.movedBy(0, 12);
    const Rect lamp = rectAt({376, 351}, {7, 8});
    const long darkLeft = rig.brightness(leftBar), darkRight = rig.brightness(rightBar);
    const long darkLamp = rig.brightness(lamp);

    playNegative(1.0f);
    EXPECT_GT(rig.brightness(leftBar), darkLeft);
    // A peak of exactly 1 fills the bar of its own channel but is not yet a clip; 1.0001 is one.
    EXPECT_EQ(rig.brightness(rightBar), darkRight);
    EXPECT_EQ(rig.brightness(lamp), darkLamp);
    playNegative(1.0001f);
    EXPECT_GT(rig.brightness(lamp), darkLamp);
    rig.tick(60);
    EXPECT_EQ(rig.brightness(lamp), darkLamp);
}

TEST_F(CompressorEditor, TheMetersArePolledOnlyWhileTheyShow) {
    auto& compressor = static_cast<CFXCompressor&>(rig.plugin().getEffect());
    // A poll takes the peak and leaves zero. If zero is found after a signal of 0.5, the editor
    // has read it; otherwise the peak is still waiting.
    const auto isPolled = [&] {
        rig.play(0.5f, 0.5f);
        rig.tick(3);
        return compressor.getInputPeaks()[0] == 0.0f;
    };
    EXPECT_TRUE(isPolled());
    rig.toggleSysPage();
    EXPECT_FALSE(isPolled());
    rig.toggleSysPage();
    rig.reopen();
    EXPECT_TRUE(isPolled());
}

TEST(ClosedCompressorEditor, RunsNoTimer) {
    const HostedPlugin hosted;
    EXPECT_EQ(smallestTimerPeriod(), 0);
    // The temporary rig opens the editor and is destroyed at the end of this statement. A period
    // of 0 afterwards means that no timer was left running.
    EditorRig(*hosted.plugin().getEditor()).tick();
    EXPECT_EQ(smallestTimerPeriod(), 0);
}

}  // namespace
}  // namespace Moxel

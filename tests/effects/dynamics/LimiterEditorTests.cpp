/*
 * Checks that the limiter's editor shows only its own controls, and measures its reduction meter
 * by counting lit segments.
 */
#include "editor/CLimiterGainReductionVU.h"
#include "editor/syspage/CLimiterView.h"
#include "effects/dynamics/editor/LimiterLayout.h"
#include "gui/controls/CControl.h"
#include "support/plugin_rig/PluginRig.h"

#include <gtest/gtest.h>

namespace Moxel {
namespace {

using namespace LimiterLayout;

TEST(LimiterEditor, HasItsOwnKnobAndNoneOfTheOutputStagesControls) {
    PluginRig rig;
    EXPECT_EQ(rig.findDeadControls(kItems), "");
    EXPECT_TRUE(rig.find<CLimiterGainReductionVU>().empty());
    EXPECT_TRUE(rig.find<CLimiterView>().empty());
    // Also looks for a control of any other class that is bound to the output stage's switch.
    for (const CControl* control : rig.find<CControl>())
        EXPECT_NE(control->getParameter(), &rig.parameter(CGrendlowe_NerraPlugin::kLimiterEnable));
}

TEST(LimiterEditor, LightsSixSegmentsForEachDecibelFromTheRight) {
    PluginRig rig;
    const auto brightnessOf = [&](int segment) {
        const Rect& row = kReductionMeter.rect;
        // Segment 0 is the rightmost; each is 3 pixels wide, at a spacing of 4.
        return rig.brightness(rectAt({row.right - 10 - 4 * segment, row.top}, {3, row.height()}));
    };
    const long dark = brightnessOf(0);
    const auto litSegments = [&](float level) {
        rig.play(level, level, 100);
        rig.tick(4);
        int count = 0;
        // Counting ends at the first dark segment, so a gap would show as a low number.
        while (count < kSliderLeds.segmentCount() && brightnessOf(count) > 2 * dark)
            ++count;
        return count;
    };
    EXPECT_EQ(litSegments(0.9f), 0);
    // Level 2 needs 6.02 dB of reduction, which is 36 segments. Level 8 needs 18 dB, or 108, but
    // the row ends at 72.
    EXPECT_NEAR(litSegments(2.0f), 36, 1);
    EXPECT_EQ(litSegments(8.0f), 72);
    EXPECT_GT(litSegments(0.9f), 0) << "it falls back gradually";
    rig.tick(150);
    EXPECT_EQ(litSegments(0.9f), 0);
}

}  // namespace
}  // namespace Moxel

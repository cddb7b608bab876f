/*
 * Draws the LED meters and the range slider into small frames with plain white bitmaps and reads
 * single pixels back. As each bitmap is opaque white, a pixel of 255 means fully lit, 0 dark, and
 * a value between them a segment that is partly faded in. Levels and parameters are set first, and
 * a tick then moves the display on by one step.
 */
#include "editor/CDualSlider.h"
#include "editor/CLimiterGainReductionVU.h"
#include "framework/ParameterProperty.h"
#include "gui/CDrawContext.h"
#include "support/native/gui/EditorRig.h"

#include <gtest/gtest.h>

#include <limits>

namespace Moxel {
namespace {

/// Over the black of an empty frame, a pixel's red tells the opacity that this was drawn with.
SharedPointer<CBitmap> filled(int width, int height, CColor color = kWhiteColor) {
    auto bitmap = makeShared<CBitmap>();
    bitmap->setSize(width, height);
    bitmap->getDrawContext()->fillAll(color);
    return bitmap;
}

struct LevelMeter : testing::Test, EditorRig {
    LevelMeter() : EditorRig(55, 147) { meter->setScale(48.0f); }

    void show(float left, float right = 0.0f) {
        meter->setLevels(std::array{left, right});
        tick();
    }

    // Segments are five pixels high and counted from the bottom: index 0 is read at y = 140 and
    // index 27 at y = 5. An x of 10 lies in the left column, 45 in the right.
    int segment(int index, int x = 10) const { return pixel(x, 147 - 5 - 5 * index - 2).red; }

    int topSegment() const {
        int index = 27;
        while (index >= 0 && segment(index) == 0)
            --index;
        return index;
    }

    CLEDVUMeter* meter = frame().addNew<CLEDVUMeter>(CRect(0, 0, 55, 147), 2, 5, 5, 2, filled(27, 147), nullptr);
};

TEST_F(LevelMeter, LightsSegmentsByDecibels) {
    show(0.003f);  // below -48 dB
    EXPECT_EQ(topSegment(), -1);

    // The fraction 0.139 gives segment 24 an opacity of 0.139 * 255 = 35, to which the peak mark
    // adds 128.
    show(1.0f, 2.0f);  // 27 * 0.857 = 23.139 segments, and all of them
    EXPECT_EQ(segment(23), 255);
    EXPECT_NEAR(segment(24), 35 + 128, 2);  // the peak lies there too
    EXPECT_EQ(segment(25), 0);
    EXPECT_EQ(segment(27, 45), 255);

    // One silent tick lowers the bar to 0.7 of its level instead of to nothing. Segment 22 then
    // shows the remaining 0.645, which is 164 of 255.
    show(0.0f);  // 0.7 is 44.9 of 48 dB: 21.6 segments
    EXPECT_EQ(segment(21), 255);
    EXPECT_NEAR(segment(22), 164, 2);
    EXPECT_EQ(segment(23), 0);
}

TEST_F(LevelMeter, HoldsThePeakForASecondThenLetsItFall) {
    const auto silence = [&](int milliseconds) {
        // One reading and one tick stand for 25 ms, so a second takes 40 rounds.
        for (int i = 0; i < milliseconds / 25; ++i)
            show(0.0f);
    };
    show(1.0f);
    silence(1000);
    EXPECT_EQ(topSegment(), 24);
    silence(1000);  // 24 dB lower
    // Half of the 48 dB are left, so 23.139 / 2 = 11.6 segments, and the mark is in segment 12.
    EXPECT_EQ(topSegment(), 12);

    // Neither value may stick in the meter: after the hold and the fall it has to be dark again.
    show(std::numeric_limits<float>::infinity());
    show(std::numeric_limits<float>::quiet_NaN());
    silence(5000);
    EXPECT_EQ(topSegment(), -1);
}

TEST(ReductionMeter, LightsFromTheTop) {
    EditorRig rig(10, 46);
    auto* meter =
        rig.frame().addNew<CLimiterGainReductionVU>(CRect(0, 0, 10, 46), 1, 1, 11, 10, filled(10, 46), nullptr);
    meter->setScale(24.0f, 0.0f, 1.0f);
    const auto litRows = [&](float gain, int readings) {
        while (readings-- > 0)
            meter->setLevels({&gain, 1});
        rig.tick();
        int rows = 0;
        while (rows < 46 && rig.pixel(5, rows).red == 255)
            ++rows;
        return rows;
    };
    EXPECT_EQ(litRows(1.0f, 1), 0);
    EXPECT_EQ(litRows(0.5f, 30), 11 + 7);
    // A gain of 0.001 is 60 dB of reduction, beyond the scale of 24, so the bar stops at its full
    // length.
    EXPECT_EQ(litRows(0.001f, 30), 11 + 25);
}

// A base class rather than members of the fixture: listed before EditorRig, the parameters are
// built before the slider that points to them and destroyed after it.
struct TwoParameters {
    TwoParameters() {
        low.setValue(0.25f);
        high.setValue(0.75f);
    }

    ParameterProperty low;
    ParameterProperty high;
};

/// 72 segments from x = 204; the handles' centres are at 208 + 288 * value.
struct DualSlider : testing::Test, TwoParameters, EditorRig {
    DualSlider() : EditorRig(520, 60) {
        frame().addNew<CDualSlider>(CRect(196, 0, 507, 39), CRect(201, 0, 498, 18), CRect(208, 20, 496, 55), 4, 3, 3,
                                    &low, &high, filled(297, 18), filled(30, 15));
        tick();
    }

    bool lit(int segment) const { return pixel(204 + 4 * segment + 1, 8).red == 255; }
};

TEST_F(DualSlider, LightsTheRangeAndGlidesToNewValues) {
    // 0.25 * 72 = 18 and 0.75 * 72 = 54 are the outermost lit segments.
    EXPECT_TRUE(!lit(17) && lit(18) && lit(54) && !lit(55));

    high.setValue(0.5f);
    tick();
    // The first tick covers half the way from segment 54 to 36, which is 45.
    EXPECT_TRUE(lit(45) && !lit(46));
    tick(10);
    EXPECT_TRUE(lit(36) && !lit(37));
    const int repaints = window().repaintCount;
    tick();
    EXPECT_EQ(window().repaintCount, repaints);
}

TEST_F(DualSlider, HandlesFollowTheMouseButKeepTheirDistance) {
    // The handles stand at 280 and 424, so 350 hits neither and the press is not taken.
    EXPECT_NE(press({350, 25}), kMouseHandled);
    release({350, 25});
    click({285, 25});  // beside the handle's centre
    EXPECT_EQ(low.getValue(), 0.25f);

    // The low handle stops 15 pixels short of the high one, at 424 - 15 = 409, where the next drag
    // picks it up.
    drag({280, 25}, {500, 25});
    EXPECT_NEAR(low.getValue(), 0.75f - 15.0f / 288.0f, 1e-6);
    drag({409, 25}, {0, 25});
    EXPECT_EQ(low.getValue(), 0.0f);
    drag({424, 25}, {0, 25});
    EXPECT_NEAR(high.getValue(), 15.0f / 288.0f, 1e-6);
}

}  // namespace
}  // namespace Moxel

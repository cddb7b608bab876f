/*
 * Checks the arithmetic behind the drawing code, without drawing anything: rectangles, colours and
 * curves. Each test stands alone and compares the results of fixed inputs, chosen at limits and
 * beyond them.
 */
#include "gui/Curves.h"
#include "support/gui/Probe.h"

#include <gtest/gtest.h>

namespace Moxel {
namespace {

TEST(Geometry, RectanglesThatMissEachOtherLeaveAnEmptyOneThatIsNotInsideOut) {
    // The sides would be 20 on the left and 10 on the right; the right is raised to 20, which
    // leaves no width.
    EXPECT_EQ(CRect(0, 0, 10, 10).intersection({20, 20, 30, 30}), CRect(20, 20, 20, 20));
    EXPECT_EQ(CRect(0, 0, 10, 10).intersection({5, -5, 30, 8}), CRect(5, 0, 10, 8));
}

TEST(Geometry, KeepInsideMovesTheLeastAndLetsTheTopLeftWin) {
    // The third rectangle is 200 wide in a space of 100. It can't fit, so its top left corner is
    // put at 0, 0 and the rest sticks out.
    const std::pair<CRect, CPoint> cases[] = {{{-5, 0, 5, 10}, {5, 0}},
                                              {{90, 95, 110, 105}, {-10, -5}},
                                              {{-20, -30, 180, 170}, {20, 30}},
                                              {{10, 10, 20, 20}, {0, 0}}};
    for (const auto& [start, move] : cases) {
        CRect rect = start;
        EXPECT_EQ(rect.keepInside({0, 0, 100, 100}), move);
        EXPECT_EQ(rect, start.movedBy(move));
    }
}

TEST(Color, FollowsTheHueCircleAndKeepsItsAlpha) {
    const struct {
        double hue, saturation, value;
        CColor expected;
    } cases[] = {{30, 1, 1, {255, 128, 0, 7}},  {90, 1, 1, {128, 255, 0, 7}},     {135, 1, 1, {0, 255, 64, 7}},
                 {195, 1, 1, {0, 191, 255, 7}}, {255, 1, 1, {64, 0, 255, 7}},     {-30, 2, 2, {255, 0, 128, 7}},
                 {360, 1, 1, {255, 0, 0, 7}},   {77, 0, 0.5, {127, 127, 127, 7}}, {77, 1, -1, {0, 0, 0, 7}}};
    for (const auto& [hue, saturation, value, expected] : cases) {
        // The first three numbers must be overwritten and the alpha of 7 kept.
        CColor color{1, 2, 3, 7};
        hsvToColor(color, hue, saturation, value);
        EXPECT_EQ(color, expected) << hue;
    }
}

TEST(Color, MixingTruncatesAndClamps) {
    EXPECT_EQ(mixColors(kBlackColor, kWhiteColor, 0.5f), kGreyColor);
    EXPECT_EQ(mixColors(kRedColor, kTransparentColor, -1.0f), kRedColor);
    EXPECT_EQ(mixColors(kRedColor, kTransparentColor, 2.0f), kTransparentColor);
    // Channels are scaled by the alpha, 200 at 128 giving 100, before it becomes full.
    EXPECT_EQ(colorToOpaque({200, 100, 10, 128}), (CColor{100, 50, 5, 255}));
}

TEST(Curve, RisesEarlyOrLateWithItsCurvature) {
    // Without curvature the point is a plain quarter of the way: 10 + 20 / 4 and 100 / 4.
    EXPECT_EQ(shapedCurvePoint({10, 0}, {30, 100}, 0.0, 0.25), CPoint(15, 25));
    EXPECT_NEAR(shapedCurvePoint({10, 0}, {30, 100}, -2.0, 0.5).y, 75.0, 1e-4);
    EXPECT_NEAR(shapedCurvePoint({10, 0}, {30, 100}, 2.0, 0.5).y, 25.0, 1e-4);
}

}  // namespace
}  // namespace Moxel

/*
 * Clicks a button bound to the parameter On, then compares the host's log and the painted pixels
 * with what a toggle, a momentary press and a fade should give. The strip runs from black for off
 * to red for on, so the red channel tells how far the picture has come.
 */
#include "ControlTest.h"

#include "gui/controls/Moxel_ActionButton.h"
#include "gui/controls/panel/FilmStrip.h"

namespace Moxel {
namespace {

struct ButtonTest : ControlTest {
    Moxel_ActionButton* addButton(bool fade) {
        // The control is 80 high but a frame only 40, so the lower half belongs to the view and
        // not to the picture.
        return add(new Moxel_ActionButton({100, 100, 140, 180}, on, filmStrip(40, {kBlackColor, kRedColor}), 0, fade, 2));
    }

    ParameterProperty* on = addParameter("On", 0, 1, 0);
};

TEST_F(ButtonTest, AToggleReportsItsOldValueAndThenTheNew) {
    addButton(false);
    rig.click(kCenter);
    EXPECT_EQ(takeLog(), (Log{"begin On", "0", "1", "end On"}));
    rig.tick();
    EXPECT_EQ(rig.pixel(120, 120), kRedColor);
    rig.click(kCenter, kRightButton);
    EXPECT_EQ(takeLog(), (Log{"begin On", "1", "0", "end On"}));

    rig.click({120, 160});  // below the frame
    rig.click(kCenter, kMiddleButton);
    EXPECT_EQ(takeLog(), Log{});
}

TEST_F(ButtonTest, AMomentaryButtonIsOnWhilePressed) {
    Moxel_ActionButton* button = addButton(false);
    button->setMode(Moxel_ActionButton::Mode::Momentary);
    button->setListener(this);
    // On release the listener is told before the host gets the 0.
    rig.click(kCenter);
    EXPECT_EQ(takeLog(), (Log{"begin On", "0", "1", "changed", "changed", "0", "end On"}));
}

TEST_F(ButtonTest, FadesByTheClockAndThenRests) {
    addButton(true);
    rig.click(kCenter);
    // 75 of 180 after three ticks makes 25 a tick; five more reach 200, past the end of the fade.
    rig.tick(3);
    EXPECT_NEAR(rig.pixel(120, 120).red, 255 * 75 / 180.0, 2);
    rig.tick(5);
    EXPECT_NEAR(rig.pixel(120, 120).red, 255, 1);

    const int repaints = rig.window().repaintCount;
    rig.tick(3);
    EXPECT_EQ(rig.window().repaintCount, repaints);
}

}  // namespace
}  // namespace Moxel

/*
 * Drives the knobs with mouse, wheel, keys and automation, and checks the parameter, the order of
 * edits and the painted frame. Each test adjusts the shared info first and then creates the knob
 * from it. Most expected numbers follow from a few rates: 200 pixels of normal drag or ten wheel
 * notches cover the range, and the fine mode is ten times slower. Colours stand for the position
 * on a strip of red, green and blue frames.
 */
#include "ControlTest.h"

#include "gui/controls/Moxel_AnimKnob.h"
#include "gui/controls/panel/FilmStrip.h"

#include <thread>

namespace Moxel {
namespace {

struct KnobTest : ControlTest {
    // The member initialisers below have run by now, so the parameter and the strip already exist.
    KnobTest() {
        info.size = kRect;
        info.parameter = gain;
        info.background = strip;
        info.frameHeight = 40;
    }

    Moxel_AnimKnob* addSteppedKnob(int steps) {
        // The range holds as many whole numbers as there are steps: five steps run from 2 to 6.
        info.parameter = addParameter("Mode", 2, static_cast<float>(steps + 1), 2, DisplayType::Integer);
        info.stepped = true;
        info.stepCount = steps;
        return add(info.create());
    }

    ParameterProperty* gain = addParameter("Gain", 0, 100, 40);
    SharedPointer<CBitmap> strip = filmStrip(40, {kRedColor, kGreenColor, kBlueColor});
    Moxel_AnimKnob::CInfo info;
};

TEST_F(KnobTest, ADragIsOneEditAndChangesSpeedWithoutAJump) {
    add(info.create())->setListener(this);
    rig.press(kCenter);
    // 40 of 200 pixels are a fifth of the range, which takes 40 to 60.
    rig.move(up(40), kLeftButton);
    EXPECT_EQ(editor.readout, "Gain: 60.0");
    // Pressing Shift restarts the drag from the present value, hence the second 60. The next 40
    // pixels then add 2 instead of 20.
    rig.move(up(40) + CPoint(1, 0), kLeftButton | kShiftKey);
    rig.move(up(80), kLeftButton | kShiftKey);
    rig.release(up(80));
    EXPECT_EQ(takeLog(), (Log{"begin Gain", "60", "changed", "60", "changed", "62", "changed", "end Gain"}));
    EXPECT_EQ(editor.readout, "");

    // The right button drags at the fine rate without Shift: 100 pixels down take 62 to 57.
    rig.drag(kCenter, up(-100), kRightButton);
    EXPECT_NEAR(gain->getValue(), 57, 1e-3);
    // 1000 pixels would add 500, so the value stops at the maximum.
    rig.drag(kCenter, up(1000));
    EXPECT_EQ(gain->getValue(), 100);
}

TEST_F(KnobTest, ADragRestsOnTheSnapValue) {
    info.snapEnabled = true;
    info.snapWidth = 0.08f;
    add(info.create());
    rig.press(kCenter);
    // Unsnapped, 35 pixels would give 57.5 and 52 pixels 66, but the value is held at 50 for 16
    // units, twice the snap width. Beyond that the 16 are taken off, so 62 pixels give 71 - 16 =
    // 55 and the knob leaves the snap without a jump.
    for (const auto& [pixels, expected] : {std::pair{10, 45}, {20, 50}, {35, 50}, {52, 50}, {62, 55}}) {
        rig.move(up(pixels), kLeftButton);
        EXPECT_NEAR(gain->getValue(), expected, 1e-3) << pixels;
    }
    // Releasing at another place moves nothing: the next drag starts from 55, and its two pixels
    // add 1.
    rig.release(kCenter);
    rig.drag(kCenter, up(2));
    EXPECT_NEAR(gain->getValue(), 56, 1e-3);
}

TEST_F(KnobTest, OnlyTheMiddleButtonAloneOrCtrlClickResets) {
    add(info.create())->setListener(this);
    for (const CButtonState gesture : {kMiddleButton, kLeftButton | kControlKey}) {
        // Setting the parameter directly is no edit, so it leaves no line in the log.
        gain->setValue(10);
        rig.click(kCenter, gesture);
        EXPECT_EQ(takeLog(), (Log{"begin Gain", "75", "changed", "end Gain"}));
    }
    gain->setValue(10);
    rig.click(kCenter, kMiddleButton | kShiftKey);
    EXPECT_EQ(gain->getValue(), 10);
}

TEST_F(KnobTest, SpringsBackOnRelease) {
    info.resetOnRelease = true;
    add(info.create());
    // A wheel turn is a complete edit of its own and does not spring back; a press and release
    // does, to the default of 75.
    rig.wheel(kCenter, 1);
    rig.release(kCenter);  // of a press that the knob never had
    EXPECT_EQ(takeLog(), (Log{"begin Gain", "50", "end Gain"}));
    rig.click(kCenter);
    EXPECT_EQ(takeLog(), (Log{"begin Gain", "75", "end Gain"}));
}

TEST_F(KnobTest, WheelAndKeysSetTheParameter) {
    add(info.create());
    EXPECT_FALSE(rig.key(kKeyUp)) << "without the focus";
    // After this turn the keys reach the knob. A notch or a key moves by 10, and with Shift by 1,
    // so the values run 60, 59, 49, 50.
    rig.wheel(kCenter, 2);
    rig.wheel(kCenter, -1, kShiftKey);
    EXPECT_TRUE(rig.key(kKeyLeft));
    EXPECT_TRUE(rig.key(kKeyUp, kShiftModifier));
    EXPECT_FALSE(rig.key(kKeySpace));
    EXPECT_EQ(takeLog(), (Log{"begin Gain", "60", "end Gain", "begin Gain", "59", "end Gain", "begin Gain", "49",
                              "end Gain", "begin Gain", "50", "end Gain"}));
}

TEST_F(KnobTest, KeysLeaveAHiddenOrDisabledKnobAlone) {
    Moxel_AnimKnob* knob = add(info.create());
    knob->setVisible(false);
    // Tab gives the focus even to the hidden knob, so it is the knob itself that has to refuse the
    // key.
    rig.key(kKeyTab);
    ASSERT_EQ(rig.frame().getFocusView(), knob);
    EXPECT_FALSE(rig.key(kKeyUp));
    knob->setVisible(true);
    knob->setEnabled(false);
    EXPECT_FALSE(rig.key(kKeyUp));
    EXPECT_EQ(takeLog(), Log{});
}

TEST_F(KnobTest, SteppedKnobsMoveByWholeSteps) {
    const Moxel_AnimKnob* knob = addSteppedKnob(5);
    // Checks the plain value and the normalised one together: step 2 of the five is 4 in the
    // parameter and 0.5 in the knob.
    const auto expectStep = [&](float step) {
        EXPECT_EQ(info.parameter->getValue(), 2 + step);
        EXPECT_EQ(knob->getValue(), step / 4);
    };
    // 120 of 200 pixels are 0.6 of the four intervals, 2.4, which rounds to step 2.
    rig.drag(kCenter, up(120));
    expectStep(2);
    rig.wheel(kCenter, 1);
    expectStep(3);
    // Shift makes no finer move here, as there is nothing between two steps.
    rig.key(kKeyDown, kShiftModifier);
    expectStep(2);
    // Half a notch is kept until a second one makes it whole.
    rig.wheel(kCenter, -0.5f);
    expectStep(2);
    rig.wheel(kCenter, -0.5f);
    expectStep(1);
}

TEST_F(KnobTest, EveryEditThatBeginsEndsOnce) {
    Moxel_AnimKnob* knob = add(info.create());
    rig.press(kCenter);
    // The wheel's 50 lands inside the edit that the press has open. Changing the parameter,
    // pressing again without a release and closing the editor must then leave every begin paired
    // with an end for the same parameter.
    rig.wheel(kCenter, 1);
    knob->setParameter(addParameter("Rate", 0, 1, 0));
    rig.press(kCenter, kLeftButton | kRightButton);
    editor.close();
    EXPECT_EQ(takeLog(), (Log{"begin Gain", "50", "end Gain", "begin Rate", "end Rate", "begin Rate", "end Rate"}));
}

TEST_F(KnobTest, ACircularHitAreaLeavesTheCornersOut) {
    info.circularHitArea = true;
    add(info.create());
    // The circle has its centre at 120, 120 and a radius of 20. This corner is about 25.5 away,
    // while the point at the top lies exactly on the edge and still counts.
    EXPECT_EQ(rig.press({102, 102}), kMouseNotHandled);
    EXPECT_EQ(rig.press({120, 100}), kMouseHandled);
}

TEST_F(KnobTest, MixesTheTwoFramesAroundTheValueAndDimsWhenDisabled) {
    info.animate = false;
    info.enableParameter = addParameter("On", 0, 1, 1);
    add(info.create());
    const auto expectColor = [&](int red, int green, int blue) {
        rig.tick();
        // Two opposite corners of the control are read, so a frame drawn too small or out of place
        // shows up.
        for (const CColor shown : {rig.pixel(100, 100), rig.pixel(139, 139)}) {
            EXPECT_NEAR(shown.red, red, 2);
            EXPECT_NEAR(shown.green, green, 2);
            EXPECT_NEAR(shown.blue, blue, 2);
        }
    };
    // With three frames, 40 of 100 is position 0.8: a fifth of red, 51, and four fifths of green,
    // 204. At 75 the position is 1.5, half green and half blue.
    expectColor(51, 204, 0);
    gain->setValue(75);
    expectColor(0, 127, 127);
    gain->setValue(100);
    expectColor(0, 0, 255);

    info.enableParameter->setValue(0);
    expectColor(0, 0, 60);
    EXPECT_FALSE(rig.wheel(kCenter, -1));
}

TEST_F(KnobTest, GlidesByHalvesToAutomationAndThenRests) {
    gain->setValue(0);
    const Moxel_AnimKnob* knob = add(info.create());
    rig.tick();
    // The thread is joined at once, so the new value is in the parameter before the checks below.
    std::jthread([this] { gain->setValue(100); }).join();
    EXPECT_EQ(knob->getValue(), 0) << "another thread must leave the knob alone";
    // One tick covers half the way, and 0.5 is the green middle frame. Twelve more halvings leave
    // 1/8192 of the distance, too little to see.
    rig.tick();
    EXPECT_NEAR(rig.pixel(120, 120).green, 255, 2);
    rig.tick(12);
    EXPECT_NEAR(rig.pixel(120, 120).blue, 255, 2);

    const int repaints = rig.window().repaintCount;
    rig.tick(3);
    EXPECT_EQ(rig.window().repaintCount, repaints);
}

TEST_F(KnobTest, WithoutAStripItDrawsNothing) {
    info.background = nullptr;
    rig.frame().setBackgroundColor(kCyanColor);
    add(info.create());
    rig.tick();
    EXPECT_EQ(rig.pixel(120, 120), kCyanColor);
}

TEST_F(KnobTest, APlainKnobFollowsTheMouseRoundItsCentre) {
    CKnob* knob = add(new CKnob(kRect, this, 0, nullptr, nullptr));
    // The scale covers 270 degrees and begins at the lower left, 45 degrees from straight down.
    // The left side is thus 45/270 = 1/6 and the right side 225/270 = 5/6, and the two points
    // beside the bottom fall to opposite ends.
    EXPECT_NEAR(knob->valueToPoint().x, 20.5 - 17 * 0.70711, 1e-3);
    EXPECT_NEAR(knob->valueToPoint().y, 20.5 + 17 * 0.70711, 1e-3);
    for (const auto& [point, expected] :
         {std::pair{CPoint(20, 0), 0.5}, {{0, 20}, 1.0 / 6}, {{40, 20}, 5.0 / 6}, {{21, 40}, 1.0}, {{19, 40}, 0.0}})
        EXPECT_NEAR(knob->valueFromPoint(point), expected, 1e-5);

    rig.press({139, 120});
    EXPECT_NEAR(knob->getValue(), 5.0 / 6, 1e-5);
    // The angle alone would give 1/6 here.
    rig.move({101, 120}, kLeftButton);
    EXPECT_EQ(knob->getValue(), 1) << "past the dead zone it stays at the end it came from";
    rig.release(kCenter);
    // With Alt both axes count in a straight line: 30 pixels left and 20 down make 50 of 200,
    // which takes 1 to 0.75.
    rig.drag(kCenter, kCenter + CPoint(-30, 20), kLeftButton | kAltKey);
    EXPECT_NEAR(knob->getValue(), 0.75, 1e-5);
}

TEST_F(KnobTest, APlainFilmStripKnobShowsWholeFrames) {
    CAnimKnob* knob = add(new CAnimKnob(kRect, this, 0, strip));
    // The position is cut to a whole frame without mixing: 0.49 * 2 = 0.98 is still frame 0, and
    // 0.5 reaches frame 1.
    for (const auto& [value, expected] : {std::pair{0.49f, kRedColor}, {0.5f, kGreenColor}, {1.0f, kBlueColor}}) {
        knob->setValue(value);
        knob->setDirty();
        rig.tick();
        EXPECT_EQ(rig.pixel(120, 120), expected);
    }
}

}  // namespace
}  // namespace Moxel

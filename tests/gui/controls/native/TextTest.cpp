/*
 * Covers text fields, displays and labels: how a value becomes text, how typed text becomes an
 * edit, and what gets painted. Typing goes through a fake native text edit, which a double click
 * opens and which ends by Enter or by one of several ways out. Painting is checked by comparing
 * the pixels around the control with those of a simpler control that should look the same.
 */
#include "ControlTest.h"

#include "gui/controls/Moxel_Label.h"
#include "gui/controls/Moxel_ParamDisplay.h"
#include "gui/controls/Moxel_TextEdit.h"
#include "support/native/gui/FakeTextEdit.h"

#include <cstring>
#include <thread>

namespace Moxel {
namespace {

struct TextTest : ControlTest {
    TextTest() {
        info.size = kRect;
        info.parameter = time;
        info.mouseEnabled = true;
    }

    /// The pixels in and around the control, after a tick.
    std::vector<CColor> picture() {
        // Without this tick the pixels would still be those from before the last change.
        rig.tick();
        std::vector<CColor> pixels;
        // A margin of ten pixels on all sides also catches paint that spills out of the control.
        for (int y = 90; y < 150; ++y)
            for (int x = 90; x < 150; ++x)
                pixels.push_back(rig.pixel(x, y));
        return pixels;
    }

    std::vector<CColor> pictureOf(CView* view) {
        // The old view is taken out and the whole frame marked for painting, so nothing of the
        // previous picture can enter the comparison.
        rig.frame().removeAll();
        rig.frame().setDirty();
        add(view);
        return picture();
    }

    ParameterProperty* time = addParameter("Time", 0, 100, 25, DisplayType::Milliseconds);
    Moxel_TextEdit::CInfo info;
};

TEST_F(TextTest, OnlyEnterCommitsWhatWasTyped) {
    Moxel_TextEdit* field = add(info.create());
    field->setListener(this);
    // A single press is left alone; it takes a double click to open the field.
    EXPECT_EQ(rig.press(kCenter), kMouseNotHandled);
    ASSERT_TRUE(rig.type(kCenter, "12"));
    EXPECT_EQ(takeLog(), (Log{"begin Time", "12", "changed", "end Time"}));
    EXPECT_STREQ(field->getText(), "12.0ms");

    rig.type(kCenter, "12.0ms");
    EXPECT_EQ(takeLog(), Log{}) << "an unchanged text is no edit";

    // It covers the first field, but with its mouse input off the clicks go through to the one
    // below.
    add(info.create())->setMouseActive(false);  // somewhere for Tab to go
    // Closing the editor comes last, because the other ways need it open.
    const std::function<void()> waysOut[] = {[&] { rig.click({5, 5}); }, [&] { rig.key(kKeyTab); },
                                             [] { FakeTextEdit::current()->loseFocus(); }, [&] { editor.close(); }};
    for (const auto& leave : waysOut) {
        rig.doubleClick(kCenter);
        ASSERT_TRUE(FakeTextEdit::current());
        // 99 is typed but never entered, so each way out must close the text edit and leave the
        // parameter at 12.
        FakeTextEdit::current()->setText("99");
        leave();
        EXPECT_FALSE(FakeTextEdit::current());
        EXPECT_EQ(time->getValue(), 12);
    }
}

TEST_F(TextTest, SurvivesTheEditorClosingAsItCommits) {
    struct Closer : ParameterChangeListener {
        explicit Closer(CMoxeltraEditor& toClose) : editor(toClose) {}
        // Called while the field is still busy committing, so the editor and its controls close
        // underneath it.
        void parameterChanged(ParameterProperty*) override { editor.close(); }
        CMoxeltraEditor& editor;
    } closer(editor);
    add(info.create());
    time->addListener(&closer, false);
    rig.type(kCenter, "12");
    // The parameter outlives the closer, which is local to this test, and must not keep a pointer
    // to it.
    time->removeListener(&closer);
    EXPECT_FALSE(editor.isOpen());
    EXPECT_EQ(time->getValue(), 12);
}

TEST_F(TextTest, ATextParameterIsCutBetweenCharactersAndReadAgainForTyping) {
    char name[16] = "Warm";
    info.parameter = addParameter("Name", 0, 1, 0, DisplayType::Text);
    info.parameter->setTextBuffer(name);
    info.maxLength = 6;
    const Moxel_TextEdit* field = add(info.create());
    EXPECT_STREQ(field->getText(), "Warm");

    // The buffer changes without a word to the field, so the new text can appear only if the
    // double click reads it again.
    std::strcpy(name, "Colder still");
    rig.doubleClick(kCenter);
    EXPECT_EQ(FakeTextEdit::current()->getText(), "Colder");
    // The limit of 6 counts bytes. In UTF-8 the first three letters take 1 + 2 + 2 = 5, and the
    // next one would need two more, so the text is cut before it and not through it.
    FakeTextEdit::current()->enter("Süßöl");
    EXPECT_STREQ(name, "Süß");
}

TEST_F(TextTest, DraggingAFieldMovesItsValue) {
    info.dragEnabled = true;
    add(info.create());
    // The right button is the slow one: 100 pixels add 5 to 25. With the left button the same way
    // adds 50 and gives 80.
    rig.drag(kCenter, up(100), kRightButton);
    EXPECT_NEAR(time->getValue(), 30, 1e-3);
    takeLog();

    rig.press(kCenter);
    rig.move(up(100), kLeftButton);
    EXPECT_EQ(rig.window().cursor, kCursorSizeVertical);
    rig.release(up(100));
    EXPECT_EQ(rig.window().cursor, kCursorArrow);
    rig.click(kCenter, kMiddleButton);
    EXPECT_EQ(takeLog(), (Log{"begin Time", "80", "end Time", "begin Time", "75", "end Time"}));

    info.parameter = addParameter("Voices", 0, 10, 0, DisplayType::Integer);
    add(info.create());
    // 104 of 200 pixels are 5.2 of 10, and an integer parameter takes 5.
    rig.drag(kCenter, up(104));
    EXPECT_EQ(info.parameter->getValue(), 5);
}

TEST_F(TextTest, DisplaysShowTheirParameter) {
    // A gain of 1 is 0 dB. With two lines the unit is left out of this text, and without decimals
    // the number is padded after its sign.
    info.parameter = addParameter("Gain", 0, 2, 1, DisplayType::GainInDecibels);
    EXPECT_STREQ(add(new Moxel_ParamDisplay(info))->getText(), "+0.00dB");
    info.twoLines = true;
    EXPECT_STREQ(add(new Moxel_ParamDisplay(info))->getText(), "+0.00");
    info.twoLines = info.twoDecimals = false;
    EXPECT_STREQ(add(info.create())->getText(), "+ 0dB");
    // With a parameter the label shows its name in place of the text it was given.
    EXPECT_STREQ(add(new Moxel_Label(kRect, "?", nullptr, 0, info.parameter))->getText(), "Gain");
}

TEST_F(TextTest, AHiddenControlStillHearsFromOtherThreads) {
    info.visibilityParameter = addParameter("Shown", 0, 1, 0.3f);
    const Moxel_TextEdit* field = add(info.create());
    EXPECT_FALSE(field->isVisible());
    // Both values change on another thread while the field is hidden. The tick must pick up the
    // visibility, 0.5 being enough to show the field, and the new text as well.
    std::jthread([this] {
        time->setValue(50);
        info.visibilityParameter->setValue(0.5f);
    }).join();
    rig.tick();
    EXPECT_TRUE(field->isVisible());
    EXPECT_STREQ(field->getText(), "50.0ms");
}

TEST_F(TextTest, OutsideTheTreeAControlNeedsNoParameterAndCatchesUpLater) {
    const SharedPointer<Moxel_TextEdit> field = add(info.create());
    // The shared pointer keeps the field alive outside the tree, where it misses the change to 60
    // and has to read it on its return.
    rig.frame().removeView(field, false);
    time->setValue(60);
    add(field.get());
    EXPECT_STREQ(field->getText(), "60.0ms");

    editor.close();
    parameters.clear();  // before the field goes
}

TEST_F(TextTest, StylesDecideWhatIsPainted) {
    const auto display = [](std::int32_t style) {
        auto* made = new CParamDisplay(kRect, nullptr, style);
        made->setValue(3.14159f);
        made->setBackColor(kBlueColor);
        made->setFrameColor(kGreenColor);
        return made;
    };
    const auto label = [](const char* text, std::int32_t style) {
        auto* made = new CTextLabel(kRect, text, nullptr, style);
        made->setBackColor(kBlueColor);
        made->setFrameColor(kGreenColor);
        return made;
    };
    // Taken before any control is added, as the reference for a style that draws nothing.
    const auto empty = picture();
    EXPECT_EQ(pictureOf(display(0)), pictureOf(label("3.14", 0)));
    // Guards the line above, which would also pass if neither control painted its text.
    EXPECT_NE(pictureOf(display(0)), pictureOf(label("", 0)));
    EXPECT_EQ(pictureOf(display(kStyleNoText)), pictureOf(label("", 0)));
    EXPECT_EQ(pictureOf(display(kStyleNoDraw)), empty);

    struct Edges {
        std::int32_t style;
        bool leftIsFramed;
        bool rightIsFramed;
    };
    // The bevel styles choose the colour of the left edge and give the other one to the right.
    // With both set, the result is that of the back style alone.
    for (const Edges& edges : {Edges{0, true, true},
                               {kStyleNoOutline, false, false},
                               {kStyleBevelBackTopLeft, false, true},
                               {kStyleBevelFrameTopLeft, true, false},
                               {kStyleBevelBackTopLeft | kStyleBevelFrameTopLeft, false, true}}) {
        pictureOf(label("", edges.style));
        // Green comes from the frame colour alone, the back being blue, so any green here means
        // that the edge is framed. The right edge is column 139, since 140 is already outside.
        EXPECT_EQ(rig.pixel(100, 110).green > 0, edges.leftIsFramed) << edges.style;
        EXPECT_EQ(rig.pixel(139, 110).green > 0, edges.rightIsFramed) << edges.style;
        EXPECT_EQ(rig.pixel(110, 110), kBlueColor);
    }
}

}  // namespace
}  // namespace Moxel

/*
 * Checks the option menu through a fake popup that picks entries by title, gets dismissed, or
 * closes the editor while it is open. A choice should travel as one complete edit to the
 * parameter, on to the listener and into the readout. The entries include a separator, so an index
 * may count it or not, and the parameter's value does count it: Square is 3.
 */
#include "ControlTest.h"

#include "gui/controls/COptionMenu.h"
#include "gui/controls/Moxel_BeatTimeEdit.h"
#include "support/native/gui/FakeOptionMenu.h"

namespace Moxel {
namespace {

constexpr const char* kTitles[] = {"Sine", "-", "Saw", "Square"};

struct MenuTest : ControlTest {
    /// The host closes the editor, and even deletes the parameters, before the user chooses.
    void closeDuringNextPopup(const char* title) {
        // The popup still returns an entry after the editor and the parameters are gone, so the
        // menu receives a choice it must drop without touching either of them.
        FakeOptionMenu::onNextPopup([this, title](COptionMenu& shown) {
            editor.close();
            parameters.clear();
            return FakeOptionMenu::find(shown, {title});
        });
    }

    // The range reaches past the four entries at both ends, so the parameter can hold values that
    // match no entry.
    ParameterProperty* shape = addParameter("Shape", -1, 4, 0);
    COptionMenu* menu = add(new COptionMenu(kRect, shape, kTitles));
};

TEST_F(MenuTest, ShowsTheEntryOfItsParameter) {
    // Fractions are cut off with a small tolerance: 2.985 counts as 3, but 2.97 as 2. The values
    // -0.5 and 4 have no entry and leave the index at 2, which is why the order of the pairs
    // matters.
    for (const auto& [plain, index] : {std::pair{2.985f, 3}, {2.97f, 2}, {-0.5f, 2}, {4.0f, 2}, {0.0f, 0}}) {
        shape->setValue(plain);
        EXPECT_EQ(menu->getCurrentIndex(true), index) << plain;
    }
}

TEST_F(MenuTest, AChoiceIsOneWholeEdit) {
    menu->setListener(this);
    FakeOptionMenu::chooseNext({"Square"});
    EXPECT_EQ(rig.press(kCenter, kMiddleButton), kMouseNotHandled);
    // The popup has already run when the press returns, so there is no drag to track.
    EXPECT_EQ(rig.press(kCenter, kRightButton), kMouseHandledNoTracking);
    EXPECT_EQ(takeLog(), (Log{"begin Shape", "3", "changed", "end Shape"}));

    rig.click(kCenter);  // dismissed
    std::int32_t index = 0;
    EXPECT_EQ(menu->getLastItemMenu(index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(takeLog(), Log{});
}

TEST_F(MenuTest, TheReadoutShowsWhatWasChosenOrTyped) {
    const auto expectReadout = [&](const char* start) {
        EXPECT_TRUE(editor.readout.starts_with(start)) << editor.readout;
    };
    FakeOptionMenu::chooseNext({"Square"});
    rig.click(kCenter);
    expectReadout("Shape: 3");

    // Without a host the tempo is 0, and so is the length of every note.
    add(new Moxel_BeatTimeEdit(kRect, nullptr, 0, "", addParameter("Attack", 0, 100, 50)));
    // The field lies over the menu and was added later, so it is the one that gets the mouse.
    rig.type(kCenter, "12");
    expectReadout("Attack: 12");
    FakeOptionMenu::chooseNext({"1/4"});
    rig.click(kCenter, kRightButton);
    expectReadout("Attack: 0");
}

TEST_F(MenuTest, IndicesCountSeparatorsOrNot) {
    // Index 1 is the separator and 4 is past the end, so both are refused. Without separators, 1
    // means Saw.
    EXPECT_FALSE(menu->setCurrent(1, true));
    EXPECT_FALSE(menu->setCurrent(4, true));
    EXPECT_TRUE(menu->setCurrent(1, false));
    EXPECT_STREQ(menu->getCurrent()->getTitle(), "Saw");
    EXPECT_EQ(menu->getCurrentIndex(false), 1);

    menu->addEntry("Noise", 0);
    // In this form the 0 is no position: the separator goes to the end. Removing index 3 then
    // takes out Saw, and of the five entries left none has index 5.
    EXPECT_TRUE(menu->addEntry("-", 0, CMenuItem::kDisabled)->isSeparator());
    EXPECT_TRUE(menu->removeEntry(3));
    EXPECT_FALSE(menu->removeEntry(5));
    rig.click(kCenter);
    EXPECT_EQ(FakeOptionMenu::lastTitles(), (Log{"Noise", "Sine", "-", "Square", "-"}));

    menu->setPrefixNumbers(3);
    menu->setPrefixNumbers(5);
    // The numbers start at 1 and count the separator, so index 3 shows 04.
    EXPECT_EQ(menu->getPopupText(3), "04 Square");
}

TEST_F(MenuTest, CheckMarksFollowTheStyle) {
    menu->checkEntry(0, true);
    menu->setStyle(kStyleCheckCurrent);
    // Selecting entry 2 also clears the mark that was set by hand on entry 0.
    menu->setValue(2);
    EXPECT_TRUE(menu->isCheckEntry(2) && !menu->isCheckEntry(0));
    menu->setStyle(kStyleToggleCheck);
    menu->setCurrent(3);
    // Entry 2 still has its mark from the previous style, so choosing it again switches it off,
    // while entry 3 gains one.
    menu->setCurrent(2);
    EXPECT_TRUE(menu->isCheckEntry(3) && !menu->isCheckEntry(2));
}

TEST_F(MenuTest, ACommandMenuAnswersItsSubmenuAndLeavesNothingWithTheFrame) {
    const auto commands = makeShared<COptionMenu>();
    const auto submenu = makeShared<COptionMenu>(CRect(), shape, kTitles);
    commands->addEntry("Save");
    commands->addEntry(submenu, "Shapes");
    EXPECT_FALSE(commands->popup()) << "without a frame";

    // Taken before the popup, to prove that a menu shown outside the view tree gives back its hold
    // on the frame.
    const int frameReferences = rig.frame().getReferenceCount();
    FakeOptionMenu::chooseNext({"Shapes", "Saw"});
    ASSERT_TRUE(commands->popupAt(&rig.frame(), kRect));
    std::int32_t index = 0;
    // The choice was made one level down, so the submenu and its index are reported, and the
    // command menu keeps no current entry of its own.
    EXPECT_EQ(commands->getLastItemMenu(index), submenu);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(commands->getCurrentIndex(true), -1);
    EXPECT_EQ(takeLog(), (Log{"begin Shape", "2", "end Shape"}));
    EXPECT_EQ(rig.frame().getFocusView(), nullptr);
    EXPECT_EQ(rig.frame().getReferenceCount(), frameReferences);
}

TEST_F(MenuTest, ClosingTheEditorDuringAPopupIsNoChoice) {
    closeDuringNextPopup("Saw");
    rig.click(kCenter);

    // The first half closed the editor, so it needs opening again before the beat time field can
    // be tried the same way.
    editor.open(&rig);
    add(new Moxel_BeatTimeEdit(kRect, nullptr, 0, "", addParameter("Attack", 0, 100, 50)));
    closeDuringNextPopup("1/4");
    rig.click(kCenter, kRightButton);
    EXPECT_FALSE(editor.isOpen());
    EXPECT_EQ(takeLog(), Log{});
}

}  // namespace
}  // namespace Moxel

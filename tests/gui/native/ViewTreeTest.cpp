/*
 * Checks drawing, mouse, keyboard and structure of the view tree in an editor whose window and
 * ticks are simulated. A test sends input through the rig. The probes write each event that
 * reaches them into one shared log, and log.take() returns the text and empties it, so an expected
 * string covers what happened since the last take. Drawing is checked by pixels, which change at a
 * tick and not when a view is marked dirty.
 */
#include "support/gui/Probe.h"
#include "support/native/gui/EditorRig.h"

#include <gtest/gtest.h>

#include <thread>

namespace Moxel {
namespace {

/// A grey panel at (100, 50) with two views that overlap, `b` on top, and a view beside the panel.
class ViewTree : public testing::Test {
protected:
    // The tick does the first drawing, so that each test starts with nothing dirty.
    ViewTree() {
        panel->setBackgroundColor(kGreyColor);
        rig.tick();
    }

    // Declared before the rig and so destroyed after it: views that report while the editor is
    // torn down still find the log.
    EventLog log;
    EditorRig rig{300, 200};
    CFrame& frame = rig.frame();
    // Children are placed in their container's coordinates. In the frame, `a` covers (110, 60) to
    // (150, 100) and `b` covers (130, 80) to (250, 120), of which the panel shows the part left of
    // 200.
    CViewContainer* panel = frame.addNew<CViewContainer>(CRect(100, 50, 200, 150));
    Probe* a = panel->addNew<Probe>(CRect(10, 10, 50, 50), log, "a", kRedColor);
    Probe* b = panel->addNew<Probe>(CRect(30, 30, 150, 70), log, "b", kGreenColor);
    Probe* side = frame.addNew<Probe>(CRect(0, 0, 20, 20), log, "side", kBlueColor);

    // The log gives points in the coordinates of the view's container, not from the view's own
    // corner: (115, 65) is logged as 15,15.
    static constexpr CPoint kOnA{115, 65};
    static constexpr CPoint kOnBoth{140, 90};
    static constexpr CPoint kOnSide{5, 5};
};

// Drawing

TEST_F(ViewTree, DrawsInOrderEachViewClippedToItselfAndItsAncestors) {
    // Right and bottom edges are exclusive: the panel ends at 200, so x = 199 is still green and x
    // = 200 is black.
    const std::tuple<int, int, CColor> pixels[] = {
        {110, 60, kRedColor},   {109, 60, kGreyColor},  {110, 59, kGreyColor},
        {140, 90, kGreenColor}, {199, 90, kGreenColor}, {200, 90, kBlackColor},
        {99, 90, kBlackColor},  {19, 19, kBlueColor},   {20, 20, kBlackColor}};
    for (const auto& [x, y, color] : pixels)
        EXPECT_EQ(rig.pixel(x, y), color) << x << "," << y;
}

TEST_F(ViewTree, ATickWithNothingDirtyDrawsNothing) {
    const int repaints = rig.window().repaintCount;
    a->drawCount = 0;
    rig.tick(3);
    EXPECT_EQ(a->drawCount, 0);
    EXPECT_EQ(rig.window().repaintCount, repaints);
}

TEST_F(ViewTree, RedrawsOnlyTheDirtyAreaButAllThatLiesInIt) {
    const int repaints = rig.window().repaintCount;
    a->color = kYellowColor;
    // These two change colour without being marked dirty. `b` shows it just where it overlaps the
    // area of `a`, up to (149, 99), and `side` not at all.
    b->color = side->color = kCyanColor;
    a->setDirty();
    EXPECT_EQ(rig.pixel(115, 65), kRedColor);
    rig.tick();
    EXPECT_EQ(rig.pixel(115, 65), kYellowColor);
    EXPECT_EQ(rig.pixel(149, 99), kCyanColor);
    EXPECT_EQ(rig.pixel(150, 99), kGreenColor);
    EXPECT_EQ(rig.pixel(5, 5), kBlueColor);
    EXPECT_EQ(rig.window().repaintCount, repaints + 1);
}

TEST_F(ViewTree, HidingOrMovingAViewUncoversWhatIsBehind) {
    b->setVisible(false);
    side->setViewSize({40, 0, 60, 20});
    rig.tick();
    EXPECT_EQ(rig.pixel(140, 90), kRedColor);
    EXPECT_EQ(rig.pixel(5, 5), kBlackColor);
    EXPECT_EQ(rig.pixel(45, 5), kBlueColor);

    // The panel was visible already, yet the call reaches its children and shows `b` again.
    panel->setVisible(true);
    EXPECT_TRUE(b->isVisible());
}

TEST_F(ViewTree, TheRectangleAfterTheSixtyFourthRedrawsEverything) {
    for (int i = 0; i < 64; ++i) {
        frame.addDirtyRect(CRect::fromSize(i * 4, 190, 4, 4));
        if (i < 63)
            frame.addDirtyRect(CRect::fromSize(i * 4, 191, 2, 2));  // inside the one before: takes no room
    }
    // The list is full with 64 rectangles, but the frame as a whole is not marked yet.
    EXPECT_FALSE(frame.isDirty());
    side->color = kCyanColor;
    // The 65th rectangle does not touch `side`, whose new colour therefore shows that everything
    // was redrawn.
    frame.addDirtyRect({290, 0, 300, 10});
    rig.tick();
    EXPECT_EQ(rig.pixel(5, 5), kCyanColor);
    EXPECT_FALSE(frame.isRectDirty({0, 190, 4, 194}));
}

TEST_F(ViewTree, WhatBecomesDirtyDuringARedrawWaitsForTheNext) {
    // Were the mark cleared after the drawing, it would be lost; were it served at once, the
    // redraw would not end. One drawing for each of the three ticks shows neither happens.
    side->whenDrawn = [&] { side->setDirty(); };
    side->drawCount = 0;
    frame.setDirty();
    rig.tick(3);
    EXPECT_EQ(side->drawCount, 3);
}

// Mouse

TEST_F(ViewTree, APressGoesToTheTopmostViewThatTakesIt) {
    // The changes add up from case to case. In the fifth, `b` is still disabled and `a` now
    // refuses the mouse, so nobody is pressed.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] {}, "b down 40,40 0x2; b up 40,40"},
        {[&] { b->pressAnswer = kMouseHandledNoTracking; }, "b down 40,40 0x2"},
        {[&] { b->pressAnswer = kMouseNotHandled; }, "b down 40,40 0x2; a down 40,40 0x2; a up 40,40"},
        {[&] { b->setEnabled(false); }, "a down 40,40 0x2; a up 40,40"},
        {[&] { a->setMouseEnabled(false); }, ""},
        {[&] { b->setEnabled(true), b->setVisible(false); }, ""},
    };
    for (const auto& [change, expected] : cases) {
        change();
        rig.click(kOnBoth);
        EXPECT_EQ(log.take(), expected);
    }
}

TEST_F(ViewTree, ADragFollowsThePointerOutOfTheView) {
    rig.press(kOnA);
    // The point is (150, -40) in the panel, outside of `a`, which still gets it while the button
    // is held.
    rig.move({250, 10}, kLeftButton);
    rig.release({250, 10});
    EXPECT_EQ(log.take(), "a down 15,15 0x2; a move 150,-40 0x2; a up 150,-40");
}

TEST_F(ViewTree, ModifiersChangeOrConsumeAPress) {
    // The press arrives as button 0x4 with its modifiers used up, while the release still carries
    // shift and control, 0x10 and 0x20.
    rig.click(kOnA, kLeftButton | kControlKey | kShiftKey);
    EXPECT_EQ(log.take(), "a down 15,15 0x4; a up 15,15 0x30");

    rig.wheel(kOnA, 1);
    log.take();
    a->takesModifierClicks = true;
    rig.click(kOnA, kLeftButton | kShiftKey);
    EXPECT_EQ(log.take(), "");
}

TEST_F(ViewTree, AViewThatTookAPressGetsExactlyOneRelease) {
    // The wheel leaves the press alone, and its release comes from the button at 15,15. The other
    // cases end the press at the last point of the move, 20,15, and the button's release then adds
    // nothing. Putting `a` back before `b` restores the order for the later cases, and closing the
    // editor must come last.
    const std::pair<std::function<void()>, const char*> interruptions[] = {
        {[&] { rig.click(kOnSide, kLeftButton | kRightButton); }, "a up 20,15; side down 5,5 0xa; side up 5,5"},
        {[&] { rig.wheel(kOnSide, 1); }, "side wheel 1 5,5; a up 15,15"},
        {[&] { rig.wheel(kOnBoth, 1); }, "b wheel 1 40,40; a up 15,15"},
        {[&] { frame.endMouseTracking(); }, "a up 20,15"},
        {[&] { panel->removeView(a, false), panel->addView(a, b); }, "a up 20,15"},
        {[&] { rig.editor().close(); }, "a up 20,15"},
    };
    for (const auto& [interrupt, expected] : interruptions) {
        rig.press(kOnA);
        rig.move({120, 65}, kLeftButton);
        log.take();
        interrupt();
        rig.release(kOnA);
        EXPECT_EQ(log.take(), expected);
    }
}

TEST_F(ViewTree, AHandlerMayRemoveItsOwnViewOrCloseTheEditor) {
    // The removed view still gets its release, so it has to outlive its removal until the event is
    // done.
    side->whenPressed = [&] { frame.removeView(side); };
    rig.click(kOnSide);
    EXPECT_EQ(log.take(), "side down 5,5 0x2; side up 5,5");

    b->pressAnswer = kMouseNotHandled;
    // The press was not handled and would go on to `a`, but the search must stop once the editor
    // is closed.
    b->whenPressed = [&] { rig.editor().close(); };
    rig.click(kOnBoth);
    EXPECT_EQ(log.take(), "b down 40,40 0x2");
    EXPECT_FALSE(rig.editor().isOpen());
}

TEST_F(ViewTree, EnterAndExitReachDisabledViewsToo) {
    a->setEnabled(false);
    rig.move(kOnA);
    // The disabled `a` hears enter and exit but no move. The move reaches `b` before the exit and
    // the enter that it causes.
    rig.move(kOnBoth);
    rig.move({250, 10});
    EXPECT_EQ(log.take(), "a enter; b move 40,40; a exit; b enter; b exit");
}

TEST_F(ViewTree, TheWheelSkipsViewsThatDeclineItAndFindsTheLastPointForTheHost) {
    b->setWheelEnabled(false);
    rig.wheel(kOnBoth, -2);
    // No point is given here, so the last one known is used, which is still over `a`.
    rig.editor().onWheel(1);
    // A turn on the horizontal axis arrives with its sign reversed.
    panel->onWheel(kOnBoth, kWheelAxisX, 3, 0);
    EXPECT_EQ(log.take(), "a wheel -2 40,40; a wheel 1 40,40; a wheel -3 40,40");
    EXPECT_FALSE(rig.wheel({250, 10}, 1));
}

TEST_F(ViewTree, AModalViewTakesAllMouseInputUntilItIsHandedBack) {
    const auto modal = makeShared<Probe>(CRect(250, 0, 300, 50), log, "modal");
    ASSERT_TRUE(frame.setModalView(modal));
    // A second modal view is refused as long as the first is in place.
    EXPECT_FALSE(frame.setModalView(makeShared<CView>(CRect())));
    rig.click(kOnA);
    rig.wheel(kOnA, 1);
    rig.click({260, 10});
    frame.setModalView(nullptr);
    rig.press(kOnA);
    EXPECT_EQ(log.take(), "modal down 260,10 0x2; modal up 260,10; a down 15,15 0x2");
    // Just the test's own reference is left, so the frame has let go of the view.
    EXPECT_EQ(modal->getReferenceCount(), 1);
}

TEST_F(ViewTree, ADropVisitsTheViewsUnderIt) {
    frame.onDragEnter(nullptr, kOnA);
    frame.onDragMove(nullptr, kOnA);
    frame.onDragMove(nullptr, kOnSide);
    // `side` is left before the drop, and `b` receives it without having been entered.
    EXPECT_TRUE(frame.onDrop(nullptr, kOnBoth));
    EXPECT_FALSE(frame.onDrop(nullptr, {250, 10}));
    EXPECT_EQ(log.take(),
              "a dragEnter; a dragMove; a dragLeave; side dragEnter; side dragLeave; b drop 40,40; b dragLeave");
}

// Keyboard

TEST_F(ViewTree, TabWalksTheTreeAndDropsTheFocusAtItsEnd) {
    for (CView* view : {a, b, side})
        view->setWantsFocus(true);
    const auto walk = [&](std::uint8_t modifiers) {
        std::vector<CView*> order;
        // The key counts as unused at the end of the tree, where the focus is dropped. That ends
        // the loop and lets the backward walk start from the last view.
        while (rig.key(kKeyTab, modifiers))
            order.push_back(frame.getFocusView());
        return order;
    };
    EXPECT_EQ(walk(0), (std::vector<CView*>{a, b, side}));
    EXPECT_EQ(walk(kShiftModifier), (std::vector<CView*>{side, b, a}));
    EXPECT_EQ(log.take(), "a blur; b blur; side blur; side blur; b blur; a blur");
}

TEST_F(ViewTree, KeysGoToTheFocusFirstUntilAPressElsewhereOrRemovalTakesIt) {
    a->usedKey = b->usedKey = kKeyUp;
    frame.setFocusView(a);
    rig.click(kOnA);
    log.take();
    rig.key(kKeyUp);
    // Nothing lies at this point, so the focus is dropped. The next key is offered to the tree,
    // where `b` takes it although `a` uses the same key.
    rig.click({250, 10});
    rig.key(kKeyUp);
    EXPECT_EQ(log.take(), "a key; a blur; b key");

    frame.setFocusView(panel);
    rig.click(kOnA);
    EXPECT_EQ(frame.getFocusView(), panel) << "a press inside a container is not elsewhere";

    frame.setFocusView(a);
    // The focused view goes with its container, and so does `b`, which would have used the key.
    frame.removeView(panel);
    EXPECT_FALSE(rig.key(kKeyUp));
}

// The tree itself

TEST_F(ViewTree, FindsViewsAndConvertsPoints) {
    EXPECT_EQ(frame.getViewAt(kOnBoth), panel);
    EXPECT_EQ(frame.getViewAt(kOnBoth, true), b);
    EXPECT_EQ(frame.getContainerAt(kOnBoth), panel);
    EXPECT_EQ(frame.getContainerAt(kOnSide), &frame);
    // `b` reaches to 150 in a panel that is 100 wide.
    EXPECT_EQ(b->getVisibleSize(), CRect(30, 30, 100, 70));
    CPoint point = kOnA;
    // The point is converted in place, so the next line starts from (15, 15).
    EXPECT_EQ(a->frameToLocal(point), CPoint(15, 15));
    EXPECT_EQ(a->localToFrame(point), kOnA);
    // The front is the end of the list, index 1 of two.
    frame.bringViewToFront(panel);
    EXPECT_EQ(frame.getView(1), panel);
    // `a` belongs to the panel, so the frame neither takes nor removes it.
    EXPECT_FALSE(frame.addView(a));
    EXPECT_FALSE(frame.removeView(a));
}

TEST_F(ViewTree, ACopyIsDeepAndDetached) {
    a->setAttribute('name', 4, "abc");
    const auto copy = SharedPointer<CView>::adopt(panel->newCopy());
    a->setAttribute('name', 2, "z");

    const CView* child = copy->asContainer()->getView(0);
    EXPECT_FALSE(child->isAttached());
    char text[4] = {};
    std::int32_t length = 0;
    // Four bytes are stored, the null included, and a buffer of three is refused.
    EXPECT_FALSE(child->getAttribute('name', 3, text, length));
    EXPECT_TRUE(child->getAttribute('name', 4, text, length));
    EXPECT_STREQ(text, "abc");
}

// Other threads

/// Shows the last level that another thread has stored.
class Meter : public Probe {
public:
    using Probe::Probe;

    void post(std::uint8_t value) {
        level.store(value, std::memory_order_relaxed);
        // Requested after the store: the other way round, an update could run in between and miss
        // the last level.
        requestUpdate();
    }

private:
    // The colour and the visibility are changed here and not in post(), which runs on the other
    // thread.
    void onUpdateRequested() override {
        color = {level.load(std::memory_order_relaxed), 0, 0, 255};
        setVisible(true);
    }

    std::atomic<std::uint8_t> level{0};
};

TEST_F(ViewTree, OtherThreadsMayRequestUpdatesWhileTheEditorComesAndGoes) {
    const auto meter = makeShared<Meter>(CRect(0, 0, 10, 10), log, "meter");
    std::jthread audio([&](std::stop_token stop) {
        while (!stop.stop_requested())
            meter->post(rig.editor().isOpen());
        meter->post(77);
    });
    for (int i = 0; i < 20; ++i) {
        rig.editor().close();
        rig.editor().open(&rig);
        // addView() takes over a reference that closing gives back, so one is added for it and the
        // test keeps its own.
        meter->remember();
        rig.frame().addNew<CViewContainer>(CRect(50, 50, 80, 80))->addView(meter);
        rig.tick(2);
    }
    meter->setVisible(false);
    // Assigning an empty thread requests the stop and joins, so 77 has been posted before the tick
    // below.
    audio = {};

    rig.tick();
    EXPECT_EQ(rig.pixel(55, 55).red, 77);
    meter->drawCount = 0;
    rig.tick();
    // The request was served once, and no further one arrived.
    EXPECT_EQ(meter->drawCount, 0);
}

}  // namespace
}  // namespace Moxel

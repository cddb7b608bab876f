/*
 * Plays a user's mouse and keyboard on an editor that stays open from the constructor to the
 * destructor. Press, move, release and wheel go to the current frame, while keys go to the editor
 * itself; click, doubleClick, drag and type are built from these steps. Time passes through tick,
 * which moves the fake clock and runs the idle list by hand.
 */
#include "support/native/gui/EditorRig.h"

#include "framework/IdleList.h"
#include "support/native/gui/FakeTextEdit.h"

namespace Moxel {

// Like the real window, the rig holds the frame during an event and sends nothing once the editor has closed.

EditorRig::EditorRig(IPluginEditor& pluginEditor) : shown(dynamic_cast<CMoxeltraEditor&>(pluginEditor)) {
    // An editor of another class never gets here, as the reference cast throws std::bad_cast.
    shown.open(this);
}

EditorRig::EditorRig(int width, int height, NerraOS* plugin)
    : owned(std::make_unique<CMoxeltraEditor>(plugin)), shown(*owned) {
    // Here `owned` is already filled, since it is declared before `shown`, which refers to it. The
    // size is set before opening.
    shown.setSize(width, height);
    shown.open(this);
}

EditorRig::~EditorRig() {
    shown.close();
}

void EditorRig::tick(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so that whatever onTimer runs sees the period as already past.
        FakeTime::advance(IdleList::kPeriodMs);
        IdleList::instance().onTimer();
    }
}

CMouseEventResult EditorRig::press(const CPoint& where, CButtonState buttons) {
    const SharedPointer<CFrame> held = shown.getFrame();
    return held ? held->onMouseDown(where, buttons) : kMouseNotHandled;
}

CMouseEventResult EditorRig::move(const CPoint& where, CButtonState buttons) {
    const SharedPointer<CFrame> held = shown.getFrame();
    return held ? held->onMouseMoved(where, buttons) : kMouseNotHandled;
}

CMouseEventResult EditorRig::release(const CPoint& where, CButtonState buttons) {
    const SharedPointer<CFrame> held = shown.getFrame();
    return held ? held->onMouseUp(where, buttons) : kMouseNotHandled;
}

void EditorRig::click(const CPoint& where, CButtonState buttons) {
    press(where, buttons);
    // The mouse buttons are taken out and the modifier keys stay held, as release expects what is
    // still down.
    release(where, buttons & kModifierKeys);
}

void EditorRig::doubleClick(const CPoint& where, CButtonState buttons) {
    click(where, buttons);
    click(where, buttons | kDoubleClick);
}

void EditorRig::drag(const CPoint& from, const CPoint& to, CButtonState buttons) {
    press(from, buttons);
    // From (50, 80) to (50, 30) the moves go to y = 67.5, 55, 42.5 and 30, so the last one lies
    // exactly on the target.
    for (const double share : {0.25, 0.5, 0.75, 1.0})
        move({from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share}, buttons);
    release(to, buttons & kModifierKeys);
}

bool EditorRig::wheel(const CPoint& where, float notches, CButtonState modifiers) {
    const SharedPointer<CFrame> held = shown.getFrame();
    return held && held->onWheel(where, notches, modifiers);
}

bool EditorRig::key(VirtualKey virtualKey, std::uint8_t modifiers) {
    const KeyCode code{0, virtualKey, modifiers};
    const bool used = shown.onKeyDown(code);
    shown.onKeyUp(code);
    return used;
}

bool EditorRig::type(const CPoint& where, const char* text) {
    doubleClick(where);
    // Looked up after the double click, which is what should open the entry; null means that none
    // is open.
    FakeTextEdit* entry = FakeTextEdit::current();
    if (entry)
        entry->enter(text);
    return entry != nullptr;
}

CPoint EditorRig::centerOf(const CView& view) {
    CRect rect = view.getViewSize();
    // Converts the rectangle in place, from the view's surroundings up to the frame.
    rectToAncestor(view.getFrame(), &view, rect);
    return rect.getCenter();
}

std::vector<CView*> EditorRig::viewsBelow(const CViewContainer& container) {
    std::vector<CView*> views;
    // The walk ends at the first index without a view. A child is added before its own children,
    // which gives the drawing order; the pointers are borrowed from the tree.
    for (int i = 0; CView* child = container.getView(i); ++i) {
        views.push_back(child);
        if (const CViewContainer* inner = child->asContainer())
            for (CView* view : viewsBelow(*inner))
                views.push_back(view);
    }
    return views;
}

}  // namespace Moxel

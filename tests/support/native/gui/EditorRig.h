#pragma once

#include "gui/CFrame.h"
#include "gui/CMoxeltraEditor.h"
#include "support/native/gui/FakeFrame.h"
#include "support/native/gui/FakeTime.h"

#include <memory>
#include <vector>

namespace Moxel {

/// Keeps an editor open in the native build and plays its user. Points are in frame coordinates.
///
///     EditorRig rig(*plugin.getEditor());
///     rig.drag({50, 80}, {50, 30});
///     rig.tick();
///     EXPECT_EQ(rig.pixel(50, 60), kAmber);
class EditorRig {
public:
    /// Opens a plug-in's editor.
    explicit EditorRig(IPluginEditor& pluginEditor);
    /// Opens an empty editor, for a test to add views to. Edits go to the plug-in, if there is one.
    EditorRig(int width, int height, NerraOS* plugin = nullptr);
    ~EditorRig();
    EditorRig(const EditorRig&) = delete;
    EditorRig& operator=(const EditorRig&) = delete;

    CMoxeltraEditor& editor() const { return shown; }
    CFrame& frame() const { return *shown.getFrame(); }
    FakeFrame& window() const { return FakeFrame::of(frame()); }
    CColor pixel(int x, int y) const { return window().pixel(x, y); }

    /// Lets so many idle periods of 25 ms pass, with the timers that fall into them.
    void tick(int count = 1);

    CMouseEventResult press(const CPoint& where, CButtonState buttons = kLeftButton);
    CMouseEventResult move(const CPoint& where, CButtonState buttons = 0);
    /// `buttons` is what stays held.
    CMouseEventResult release(const CPoint& where, CButtonState buttons = 0);
    void click(const CPoint& where, CButtonState buttons = kLeftButton);
    /// A click, and then a second one marked as double.
    void doubleClick(const CPoint& where, CButtonState buttons = kLeftButton);
    /// Presses, moves there in a few steps and releases.
    void drag(const CPoint& from, const CPoint& to, CButtonState buttons = kLeftButton);
    bool wheel(const CPoint& where, float notches, CButtonState modifiers = 0);
    /// Presses and releases a key; true when the press was used.
    bool key(VirtualKey virtualKey, std::uint8_t modifiers = 0);
    /// Double-clicks a field, replaces its text and presses Enter. False when no text entry opened.
    bool type(const CPoint& where, const char* text);

    /// The middle of a view, in frame coordinates.
    static CPoint centerOf(const CView& view);

    /// Every view of that class in the tree, hidden ones too, in drawing order.
    template <class View = CView>
    std::vector<View*> find() const {
        std::vector<View*> found;
        for (CView* view : viewsBelow(frame()))
            if (auto* match = dynamic_cast<View*>(view))
                found.push_back(match);
        return found;
    }

private:
    static std::vector<CView*> viewsBelow(const CViewContainer& container);

    std::unique_ptr<CMoxeltraEditor> owned;
    CMoxeltraEditor& shown;
};

}  // namespace Moxel

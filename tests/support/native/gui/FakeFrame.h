#pragma once

#include "gui/CColor.h"
#include "gui/IFrame.h"

namespace Moxel {

/// The window of every frame in the native build. It lies at the screen's origin and is its own handle.
class FakeFrame : public IFrame {
public:
    FakeFrame(CFrame& owner, const CRect& rect) : IFrame(owner), area(rect.localBounds()) {}

    static FakeFrame& of(const CFrame& frame);

    /// What the window shows there. It has no transparency.
    CColor pixel(int x, int y) const;
    bool savePng(const char* path) const;

    bool getPosition(CPoint& out) const override;
    bool setSize(const CRect& rect) override;
    bool getSize(CRect& out) const override;
    bool getCurrentMouseLocation(CPoint& out) const override;
    /// False: the frame then answers with the buttons of its last event.
    bool getCurrentMouseButtons(CButtonState&) const override { return false; }
    bool setMouseCursor(CCursorType type) override;
    bool invalidRect(const CRect& rect) override;
    std::unique_ptr<IOSTextEdit> createTextEdit(ITextEditCallback* callback) override;
    std::unique_ptr<IOSOptionMenu> createOptionMenu() override;
    void* getWindowHandle() const override { return const_cast<FakeFrame*>(this); }

    CCursorType cursor = kCursorArrow;
    int repaintCount = 0;  ///< how often the window was asked to show the frame's bitmap again
    CRect lastRepaint;

private:
    CRect area;
};

}  // namespace Moxel

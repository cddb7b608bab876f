/*
 * Declares a text field with two roles: as a view it draws and takes mouse and keys, and as
 * ITextEditCallback it tells the platform's editor its colours, font and place and hears when that
 * editor gives up the focus. nativeEditor links the two, existing only while somebody types. CInfo
 * gathers the settings for one constructor and creates the field from them.
 */
#pragma once

#include "gui/controls/CTextEdit.h"
#include "gui/controls/ControlInfo.h"
#include "gui/controls/IOSTextEdit.h"
#include "gui/controls/ITextEditCallback.h"
#include "gui/controls/ValueDrag.h"

#include <memory>

namespace Moxel {

/// [gui] The value field of a parameter. A double click opens the platform's editor over it, and only Enter commits
/// what was typed. It paints nothing but its text.
class Moxel_TextEdit : public CTextEdit, public ITextEditCallback {
public:
    struct CInfo;

    explicit Moxel_TextEdit(const CInfo& info);
    Moxel_TextEdit(const CRect& rect, std::int32_t tag, const char* initialText, CBitmap* background,
                   std::int32_t style, ParameterProperty* parameter);
    Moxel_TextEdit(const Moxel_TextEdit& other);

    void setMouseActive(bool active);
    // Formats the text again at once if there is a parameter.
    void setShowDecimals(bool on);
    bool isTyping() const { return nativeEditor != nullptr; }

    void parameterChanged(ParameterProperty* changed) override;
    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseExited(const CPoint& where, CButtonState buttons) override;
    int onKeyDown(const KeyCode& key) override;
    int onKeyUp(const KeyCode& key) override;
    /// Opens the platform's editor; make the field the frame's focus view first.
    void onFocusTaken() override;
    void onFocusLost() override;
    /// Drops what was being typed.
    bool removed(CView* container) override;
    bool isTypeOf(std::string_view name) const override {
        return name == "Moxel_TextEdit" || CTextEdit::isTypeOf(name);
    }
    const char* getClassName() const override { return "Moxel_TextEdit"; }
    CView* newCopy() const override { return new Moxel_TextEdit(*this); }

    CColor getBackColor() const override { return backColor; }
    // Made opaque for the platform's editor; the field's own fontColor is unchanged.
    CColor getFontColor() const override { return colorToOpaque(fontColor); }
    double getFontSize() const override { return nativeFontSize; }
    TextAlign getTextAlign() const override { return horiAlign; }
    const char* getText() const override { return CTextEdit::getText(); }
    // The whole field in frame coordinates, whereas getFrameRect covers just its visible part.
    CRect getViewRect() const override { return toFrame(size); }
    CRect getFrameRect() const override { return toFrame(getVisibleSize()); }
    CPoint getTextOffset() const override { return {}; }
    // Converts from frame to window coordinates in place; without a frame the rectangle stays as
    // it is.
    void toPlatformRect(CRect& rect) const override;
    void platformLooseFocus(bool commit) override;
    bool platformOnKeyDown(const KeyCode& key) override;

private:
    CRect toFrame(const CRect& rect) const;
    void refreshTextParameter();
    void commitText(const std::string& typed);
    void resetToDefault();
    void dragTo(const CPoint& where, CButtonState buttons);
    void storeDraggedValue();
    void showDragCursor(CCursorType cursor);

    // Owned here and null unless typing is under way; isTyping and the key handlers go by it.
    std::unique_ptr<IOSTextEdit> nativeEditor;
    ValueFormat format;
    ValueDrag drag;
    bool dragEnabled = false;
    // True between the beginEdit of a mouse down and the endEdit of the mouse up.
    bool dragging = false;
    // Carries the platform's wish to commit from platformLooseFocus to onFocusLost; while it is
    // false, closing drops the typed text.
    bool commitOnClose = false;
};

struct Moxel_TextEdit::CInfo final : TextControlInfo {
    Moxel_TextEdit* create() override { return createFrom<Moxel_TextEdit>(*this); }
};

}  // namespace Moxel

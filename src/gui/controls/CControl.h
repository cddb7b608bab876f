#pragma once

#include "gui/controls/CControlListener.h"
#include "gui/controls/ParameterFollower.h"

namespace Moxel {

/// [gui] A view that shows and edits one value, usually the normalised position of a parameter.
///
/// A gesture is announced to the host as begin, perform and end. The host reads the value from the parameter, so a
/// control sets the parameter before it performs. Each step is skipped when the frame, listener or parameter that it
/// needs is missing.
class CControl : public ParameterFollower<CView> {
public:
    explicit CControl(const CRect& rect, CControlListener* listener = nullptr, std::int32_t tag = 0,
                      CBitmap* background = nullptr);
    /// The copy is bound to no parameter.
    CControl(const CControl& other);

    // The value. The plain setters do not mark the control dirty.

    virtual void setValue(float newValue) { value = newValue; }
    float getValue() const { return static_cast<float>(value); }
    void setMin(float bound) { minValue = bound; }
    float getMin() const { return minValue; }
    void setMax(float bound) { maxValue = bound; }
    float getMax() const { return maxValue; }
    void setOldValue(float drawn) { oldValue = drawn; }
    float getOldValue() const { return oldValue; }
    void setDefaultValue(float fallback) { defaultValue = fallback; }
    /// The bound parameter's normalised default, if there is one.
    float getDefaultValue() const;
    /// Clamps the value into its range.
    void bounceValue();
    /// Resets the value, as one whole edit, when `buttons` are the reset gesture.
    bool checkDefaultValue(CButtonState buttons);
    void setWheelIncrement(float step) { wheelIncrement = step; }
    float getWheelIncrement() const { return wheelIncrement; }

    // Parameters, none of them owned. Each is followed, and applied at once; null unbinds.

    /// A gesture in progress moves over to the new parameter.
    virtual void setParameter(ParameterProperty* newParameter);
    ParameterProperty* getParameter() const { return parameter; }
    void setVisibilityParameter(ParameterProperty* switchParameter);
    void setEnableParameter(ParameterProperty* switchParameter);
    /// [gui] Applies the visibility and enable parameters.
    void parameterChanged(ParameterProperty* changed) override;

    // Edits

    /// Tells the listener, takes the focus and opens an edit of the bound parameter.
    virtual void beginEdit();
    void performEdit() { performEditFor(parameter); }
    virtual void endEdit();
    /// For any parameter; the listener is not told.
    void beginEditFor(ParameterProperty* edited);
    void performEditFor(ParameterProperty* edited);
    void endEditFor(ParameterProperty* edited);

    /// Shows the parameter's name and value in the frame's readout line, unless the control is disabled.
    virtual void updateValueReadout();

    // For the owner

    void setTag(std::int32_t newTag) { tag = newTag; }
    std::int32_t getTag() const { return tag; }
    void setListener(CControlListener* newListener) { listener = newListener; }
    CControlListener* getListener() const { return listener; }
    void setUserData(void* data) { userData = data; }
    void* getUserData() const { return userData; }
    void setBackgroundOffset(const CPoint& offset) { backgroundOffset = offset; }
    void resetBackgroundOffset() { backgroundOffset = size.getTopLeft(); }

    /// Ends with `setDirty(false)`, which records the value that was drawn.
    void draw(CDrawContext* context) override = 0;
    bool isDirty() const override { return oldValue != value || CView::isDirty(); }
    void setDirty(bool needsDrawing = true) override;
    CMouseEventResult onMouseMoved(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseEntered(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseExited(const CPoint& where, CButtonState buttons) override;
    bool onModifierClick(CButtonState buttons) override;
    bool isTypeOf(std::string_view name) const override { return name == "CControl" || CView::isTypeOf(name); }
    CView* newCopy() const override = 0;

protected:
    /// The middle button alone, or the left one with Ctrl.
    static bool isResetGesture(CButtonState buttons) {
        return buttons == kMiddleButton || buttons == (kLeftButton | kControlKey);
    }
    bool hasTextParameter() const;

    /// Between `beginEdit` and `endEdit`.
    bool isEditing() const { return editing; }
    /// The halves of `beginEdit` and `endEdit` that concern the host alone.
    void beginHostEdit();
    void endHostEdit();
    /// Runs `change` between the begin and end of an edit of its own, or as part of the gesture in progress.
    template <class Change>
    void editOnce(Change change) {
        const bool partOfGesture = editing;
        if (!partOfGesture)
            beginEdit();
        change();
        if (!partOfGesture)
            endEdit();
    }
    /// Sets the bound parameter to the value and performs the edit.
    void storeValue();
    void notifyValueChanged();
    void showReadout(const char* text);

    CControlListener* listener;
    std::int32_t tag;
    double value = 0.0;
    float oldValue = 0.0f;  ///< the value last drawn
    float defaultValue = 0.5f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float wheelIncrement = 0.1f;
    CPoint backgroundOffset;
    ParameterProperty* parameter = nullptr;
    ParameterProperty* visibilityParameter = nullptr;
    ParameterProperty* enableParameter = nullptr;

private:
    void rebind(ParameterProperty*& role, ParameterProperty* newParameter);
    void takeFocus();

    void* userData = nullptr;
    bool editing = false;
};

}  // namespace Moxel

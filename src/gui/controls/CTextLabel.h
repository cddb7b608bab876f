/*
 * Stores a copy of a string and paints it through the base class's `drawText`, so the control's
 * value and the string-convert functions have no part in what is shown.
 */
#pragma once

#include "gui/controls/CParamDisplay.h"

namespace Moxel {

/// [gui] Shows a text of any length.
class CTextLabel : public CParamDisplay {
public:
    explicit CTextLabel(const CRect& rect, const char* initialText = nullptr, CBitmap* background = nullptr,
                        std::int32_t style = 0)
        : CParamDisplay(rect, background, style) {
        // With null the text stays the empty string it was initialised to, and `drawText` then
        // paints no text.
        setText(initialText);
    }

    /// Null leaves the text as it is.
    void setText(const char* newText) {
        if (newText)
            text = newText;
        setDirty(true);
    }
    const char* getText() const { return text.c_str(); }

    void draw(CDrawContext* context) override { drawText(context, getText()); }
    bool isTypeOf(std::string_view name) const override {
        return name == "CTextLabel" || CParamDisplay::isTypeOf(name);
    }
    const char* getClassName() const override { return "CTextLabel"; }
    CView* newCopy() const override { return new CTextLabel(*this); }

private:
    // A copy, so the caller's characters need not outlive `setText`.
    std::string text;
};

}  // namespace Moxel

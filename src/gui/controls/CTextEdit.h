#pragma once

#include "gui/controls/CParamDisplay.h"

namespace Moxel {

/// [gui] A display that holds a text of up to 255 bytes instead of showing its value.
class CTextEdit : public CParamDisplay {
public:
    /// Both write into a `TextBuffer`.
    using TextFilter = void (*)(const char* text, char* out);
    using DisplayCallback = void (*)(const char* text, char* out, void* userData);

    using CParamDisplay::CParamDisplay;
    CTextEdit(const CTextEdit& other);

    /// Stores what the filter makes of the text; null empties it.
    void setText(const char* newText);
    const char* getText() const { return text.c_str(); }
    /// `out` holds a `TextBuffer`, or is null.
    void getTextCopy(char* out) const;

    /// The control shows the callback's output instead of its text.
    void setDisplayCallback(DisplayCallback callback, void* data);
    void setTextFilter(TextFilter filter) { textFilter = filter; }
    /// For the text of a text parameter, in bytes; at most 254.
    void setMaxLength(std::int32_t bytes);
    std::int32_t getMaxLength() const { return maxLength; }
    /// The font size while typing.
    void setNativeFontSize(std::int32_t pixels) { nativeFontSize = pixels; }

    void draw(CDrawContext* context) override;
    /// Begins an edit, which lasts as long as the focus.
    CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons) override;
    void onFocusLost() override;
    bool isTypeOf(std::string_view name) const override { return name == "CTextEdit" || CParamDisplay::isTypeOf(name); }
    const char* getClassName() const override { return "CTextEdit"; }
    CView* newCopy() const override { return new CTextEdit(*this); }

protected:
    std::string text;
    std::int32_t maxLength = 255;
    std::int32_t nativeFontSize = 9;

private:
    TextFilter textFilter = nullptr;
    DisplayCallback displayCallback = nullptr;
};

}  // namespace Moxel

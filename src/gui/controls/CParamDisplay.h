#pragma once

#include "gui/CColor.h"
#include "gui/CFontDesc.h"
#include "gui/DrawTypes.h"
#include "gui/controls/CControl.h"
#include "gui/controls/ControlStyle.h"

#include <array>
#include <string>

namespace Moxel {

struct TextControlInfo;

/// [gui] Shows its value as one line of text, and paints the text of every control derived from it.
class CParamDisplay : public CControl {
public:
    /// What the text functions of an owner write into: 255 bytes and the terminator.
    using TextBuffer = std::array<char, 256>;
    using StringConvert = void (*)(float value, char* text);
    using StringConvertWithData = void (*)(float value, char* text, void* userData);

    explicit CParamDisplay(const CRect& rect, CBitmap* background = nullptr, std::int32_t style = 0);

    /// The font is not owned.
    void setFont(CFontDesc* newFont, std::int32_t newSize);
    /// `kRegularFace` or `kBoldFace`.
    void setTextStyle(std::int32_t face) { change(textStyle, face); }
    void setFontColor(CColor color) { change(fontColor, color); }
    void setBackColor(CColor color) { change(backColor, color); }
    void setFrameColor(CColor color) { change(frameColor, color); }
    void setShadowColor(CColor color) { change(shadowColor, color); }
    void setHoriAlign(TextAlign align) { change(horiAlign, align); }
    void setStyle(std::int32_t bits) { change(style, bits); }
    std::int32_t getStyle() const { return style; }
    bool hasStyle(std::int32_t anyOfBits) const { return (style & anyOfBits) != 0; }
    /// True, as at first, draws the shadow in the context's fill colour instead of the shadow colour.
    void setShadowUsesFillColor(bool useFillColor) { shadowUsesFillColor = useFillColor; }

    /// Takes the place of "%2.2f". The form with user data wins over the other.
    void setStringConvert(StringConvert convert) { stringConvert = convert; }
    void setStringConvert(StringConvertWithData convert, void* data);

    /// Kept for the owner; the control does not look at them.
    void setStoredFlag(bool flag) { storedFlag = flag; }
    void setTextPointer(char* pointer) { textPointer = pointer; }

    /// Paints background, edges and text, and marks the control clean. `bitmap` takes the place of the background.
    void drawText(CDrawContext* context, const char* text, CBitmap* bitmap = nullptr);

    void draw(CDrawContext* context) override;
    bool isTypeOf(std::string_view name) const override { return name == "CParamDisplay" || CControl::isTypeOf(name); }
    const char* getClassName() const override { return "CParamDisplay"; }
    CView* newCopy() const override { return new CParamDisplay(*this); }

protected:
    /// How the controls that show a parameter's value write it.
    struct ValueFormat {
        bool showUnit = true;
        bool twoLines = false;  ///< the unit below the value instead of behind it
        bool twoDecimals = true;
    };

    /// At most `maxBytes` of the text, cut between two characters.
    static std::string cutText(std::string_view text, std::size_t maxBytes = TextBuffer{}.size() - 1);

    /// Takes font, font colour and alignment from a record.
    void applyTextLook(const TextControlInfo& info);
    /// False when there is no string-convert function.
    bool convertValue(TextBuffer& text) const;
    /// The text of the bound parameter; `current` for a text parameter that has none.
    std::string formatParameter(const ValueFormat& format, const std::string& current) const;
    /// Paints nothing but the text and, on a second line, the parameter's unit.
    void drawValueText(CDrawContext* context, std::string_view text, const ValueFormat& format);

    std::int32_t style;
    TextAlign horiAlign = TextAlign::Center;
    CFontDesc* font = defaultFont();
    std::int32_t fontSize = 10;
    std::int32_t textStyle = kRegularFace;
    CColor fontColor = kWhiteColor;
    CColor backColor = kBlackColor;
    CColor frameColor = kBlackColor;
    CColor shadowColor = kRedColor;
    void* converterUserData = nullptr;

private:
    template <class T>
    void change(T& attribute, T newValue) {
        if (attribute != newValue)
            setDirty(true);
        attribute = newValue;
    }

    void drawBack(CDrawContext* context, CBitmap* bitmap);
    void drawBevel(CDrawContext* context) const;

    StringConvert stringConvert = nullptr;
    StringConvertWithData stringConvertWithData = nullptr;
    bool shadowUsesFillColor = true;
    bool storedFlag = true;
    char* textPointer = nullptr;
};

}  // namespace Moxel

/*
 * Makes text from the control's value and paints it over a background, edges and an optional
 * shadow. `draw` gets the text from a string-convert function or a number format and passes it to
 * `drawText`, which other callers can use with text of their own. `drawText` marks the control
 * clean before it tests any style, then works from back to front. `formatParameter` and
 * `drawValueText` form a second path, for a parameter's value, and paint no background.
 */
#include "gui/controls/CParamDisplay.h"

#include "CORE/Format.h"
#include "framework/ParameterProperty.h"
#include "framework/ParameterText.h"
#include "gui/CBitmap.h"
#include "gui/CDrawContext.h"
#include "gui/controls/ControlInfo.h"

namespace Moxel {
namespace {

constexpr std::int32_t kAnyBevel = kStyleBevelBackTopLeft | kStyleBevelFrameTopLeft;

// In UTF-8 the bytes after a character's first have the top bits 10. In "é", 0xC3 gives 0xC0 and
// starts the character, 0xA9 gives 0x80 and continues it.
bool continuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

CParamDisplay::CParamDisplay(const CRect& rect, CBitmap* background, std::int32_t style)
    : CControl(rect, nullptr, 0, background), style(style) {
    // `drawText` paints nothing with this style, so the control has nothing to redraw at first.
    if (hasStyle(kStyleNoDraw))
        setDirty(false);
}

void CParamDisplay::setFont(CFontDesc* newFont, std::int32_t newSize) {
    font = newFont;
    fontSize = newSize;
    setDirty(true);
}

void CParamDisplay::applyTextLook(const TextControlInfo& info) {
    setFont(info.font, info.fontSize);
    setFontColor(info.fontColor);
    setHoriAlign(info.align);
}

void CParamDisplay::setStringConvert(StringConvertWithData convert, void* data) {
    stringConvertWithData = convert;
    converterUserData = data;
}

std::string CParamDisplay::cutText(std::string_view text, std::size_t maxBytes) {
    // Looks at the first byte that would be dropped and steps back while it lies inside a
    // character. "aé" is 61 C3 A9: with `maxBytes` 2 the byte A9 moves the cut to 1, where C3
    // starts a character, and "a" remains. A text that fits is left whole.
    while (maxBytes > 0 && maxBytes < text.size() && continuesCharacter(text[maxBytes]))
        --maxBytes;
    return std::string(text.substr(0, maxBytes));
}

bool CParamDisplay::convertValue(TextBuffer& text) const {
    // The functions are not told the buffer's length, so they must keep to `TextBuffer`
    // themselves. Without one the buffer stays untouched and the caller fills it.
    if (stringConvertWithData)
        stringConvertWithData(getValue(), text.data(), converterUserData);
    else if (stringConvert)
        stringConvert(getValue(), text.data());
    return stringConvertWithData || stringConvert;
}

std::string CParamDisplay::formatParameter(const ValueFormat& format, const std::string& current) const {
    if (hasTextParameter())
        return parameter->getUserData() ? cutText(parameter->getText()) : current;
    TextBuffer text{};
    // With two lines the unit is left out here, because `drawValueText` draws it separately below
    // the value.
    formatParameterText(parameter, text, /*valueOnly=*/true, format.showUnit && !format.twoLines, format.twoDecimals);
    return text.data();
}

void CParamDisplay::draw(CDrawContext* context) {
    TextBuffer text{};
    if (!convertValue(text))
        Core::formatTo(text, "%2.2f", value);
    drawText(context, text.data());
}

void CParamDisplay::drawText(CDrawContext* context, const char* text, CBitmap* bitmap) {
    // Comes before the early returns; otherwise a control without drawing or text would stay
    // dirty.
    setDirty(false);
    if (hasStyle(kStyleNoDraw))
        return;
    drawBack(context, bitmap ? bitmap : getBackground());
    if (hasStyle(kAnyBevel))
        drawBevel(context);
    if (hasStyle(kStyleNoText) || !text || !*text)
        return;

    // Keeps a long text, and the shadow that is moved by one pixel, inside the control until the
    // function returns.
    const ScopedClip clip(*context, size);
    context->setFont(font, fontSize, textStyle);
    if (hasStyle(kStyleTextShadow)) {
        context->setFontColor(shadowColor);
        context->drawString(text, size.movedBy({1.0, 1.0}), !shadowUsesFillColor, horiAlign);
    }
    context->setFontColor(fontColor);
    context->drawString(text, size, true, horiAlign);
}

void CParamDisplay::drawBack(CDrawContext* context, CBitmap* bitmap) {
    if (bitmap) {
        bitmap->draw(context, size, backgroundOffset);
        return;
    }
    if (transparency)
        return;
    context->setFillColor(backColor);
    context->drawRect(size, kDrawFilled);
    // `hasStyle` is true for any one of the bits, so a bevel replaces the plain outline.
    if (!hasStyle(kStyleNoOutline | kAnyBevel)) {
        context->setLineWidth(1.0);
        context->setFrameColor(frameColor);
        context->drawRect(size, kDrawStroked);
    }
}

void CParamDisplay::drawBevel(CDrawContext* context) const {
    const CPoint bottomLeft(size.left, size.bottom);
    // Pulled in by one pixel. For left 10, top 20, right 50, bottom 40 the first stroke runs
    // (10,40), (10,21), (49,21), and the second returns through (49,40).
    const CPoint topRight(size.right - 1.0, size.top + 1.0);
    const auto drawEdges = [context](CColor color, const CPoint& from, const CPoint& corner, const CPoint& to) {
        context->setFrameColor(color);
        context->moveTo(from);
        context->lineTo(corner);
        context->lineTo(to);
    };
    // When both bevel bits are set, the back colour takes the left and top edges.
    const bool backFirst = hasStyle(kStyleBevelBackTopLeft);
    context->setLineWidth(1.0);
    drawEdges(backFirst ? backColor : frameColor, bottomLeft, {bottomLeft.x, topRight.y}, topRight);
    drawEdges(backFirst ? frameColor : backColor, topRight, {topRight.x, bottomLeft.y}, bottomLeft);
}

void CParamDisplay::drawValueText(CDrawContext* context, std::string_view text, const ValueFormat& format) {
    // Whole-number division: size 9 moves the value up by 4 and the unit down by 4.
    const CPoint halfLine(0.0, format.twoLines ? fontSize / 2 : 0);
    context->setFont(font, fontSize, textStyle);
    context->setFontColor(fontColor);
    context->drawString(text, size.movedBy(-halfLine), true, horiAlign);
    if (format.twoLines && parameter)
        context->drawString(parameter->getUnit(), size.movedBy(halfLine), true, horiAlign);
    setDirty(false);
}

}  // namespace Moxel

/*
 * Builds a text label and replaces its text with the bound parameter's name when parameterChanged
 * reports that parameter.
 */
#include "gui/controls/Moxel_Label.h"

#include "framework/ParameterProperty.h"

namespace Moxel {

Moxel_Label::Moxel_Label(const CInfo& info) : CTextLabel(info.size, info.text, info.background, info.style) {
    applyTextLook(info);
    setTransparency(info.transparent);
    setMouseEnabled(info.mouseEnabled);
    setParameter(info.parameter);
}

Moxel_Label::Moxel_Label(const CRect& rect, const char* text, CBitmap* background, std::int32_t style,
                         ParameterProperty* parameter)
    : CTextLabel(rect, text, background, style) {
    setHoriAlign(TextAlign::Left);
    setParameter(parameter);
}

void Moxel_Label::parameterChanged(ParameterProperty* changed) {
    // Null or a different parameter leaves the text as it is; the redraw is requested either way.
    if (changed && changed == parameter)
        setText(changed->getName());
    setDirty(true);
}

}  // namespace Moxel

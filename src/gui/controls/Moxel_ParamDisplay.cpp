/*
 * Keeps the parameter's value as formatted text and paints it, over a filled background unless
 * transparent. parameterChanged renews the text, and draw works from that stored copy.
 */
#include "gui/controls/Moxel_ParamDisplay.h"

#include "gui/CDrawContext.h"
#include "gui/controls/ControlInfo.h"

#include <cmath>

namespace Moxel {
namespace {

CRect snappedToPixelCentres(const CRect& rect) {
    const auto snap = [](double edge) { return std::floor(edge) + 0.5; };
    return {snap(rect.left), snap(rect.top), snap(rect.right), snap(rect.bottom)};
}

}  // namespace

Moxel_ParamDisplay::Moxel_ParamDisplay(const TextControlInfo& info)
    : CParamDisplay(info.size, info.background, info.style), format{info.showUnit, info.twoLines, info.twoDecimals} {
    applyTextLook(info);
    setBackColor(info.backColor);
    setTransparency(info.transparent);
    setParameter(info.parameter);
    if (!info.mouseEnabled) {
        setMouseEnabled(false);
        setMouseableArea({});
    }
    setVisibilityParameter(info.visibilityParameter);
}

void Moxel_ParamDisplay::parameterChanged(ParameterProperty* changed) {
    // Null and other parameters, such as the one for visibility, are left to the base class and do
    // not touch the text.
    if (!changed || changed != parameter) {
        CParamDisplay::parameterChanged(changed);
        return;
    }
    valueText = formatParameter(format, valueText);
    setDirty(true);
}

void Moxel_ParamDisplay::draw(CDrawContext* context) {
    if (!transparency) {
        context->setFillColor(backColor);
        context->drawRect(snappedToPixelCentres(size), kDrawFilled);
    }
    drawValueText(context, valueText, format);
}

}  // namespace Moxel

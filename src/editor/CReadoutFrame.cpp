/*
 * Shows one amber line of text in a frame and sets the canvas's text hinting before the views
 * draw; until a label is added, reads give an empty string and writes do nothing.
 */
#include "editor/CReadoutFrame.h"

#include "canvas/AggCanvas.h"
#include "editor/Palette.h"
#include "gui/CDrawContext.h"
#include "gui/controls/CTextLabel.h"

namespace Moxel {

void CReadoutFrame::addReadoutLabel(const CRect& rect) {
    label = addNew<CTextLabel>(rect);
    label->setFont(defaultFont(), 12);
    label->setTextStyle(kBoldFace);
    label->setFontColor(kTextAmberColor);
    label->setTransparency(true);
}

const char* CReadoutFrame::getReadoutText() const {
    return label ? label->getText() : "";
}

void CReadoutFrame::setReadoutText(const char* text) {
    if (label && text && std::string_view(text) != label->getText())
        label->setText(text);
}

void CReadoutFrame::draw(CDrawContext* context) {
    if (AggCanvas* target = context ? context->getCanvas() : nullptr)
        target->setTextHinting(TextHinting::Automatic);
    CFrame::draw(context);
}

bool CReadoutFrame::removeAll(bool withForget) {
    // Cleared before the views go, so that later reads and writes don't reach a removed label.
    label = nullptr;
    return CFrame::removeAll(withForget);
}

}  // namespace Moxel

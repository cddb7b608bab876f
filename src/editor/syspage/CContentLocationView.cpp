/*
 * Shows where an effect's presets are kept, with one button to choose another folder and one to
 * open it in the file explorer. The location is read again for each use and not cached in the
 * view, so a redraw is enough to show a new choice. Drawing also drives the buttons' animation: a
 * press sets the highlight to full, and each draw lowers it and asks for another until it has
 * faded.
 */
#include "editor/syspage/CContentLocationView.h"

#include "CORE/MessageBoxes.h"
#include "editor/Geometry.h"
#include "editor/presets/ContentLocation.h"
#include "editor/syspage/Drawing.h"
#include "gui/CFileSelector.h"

namespace Moxel {
namespace {

// From 255 in steps of 10, the highlight reaches 0 after 26 draws.
constexpr int kFullHighlight = 255;
constexpr int kHighlightFade = 10;
constexpr double kTextMargin = 3.0;
constexpr double kEllipsisWidth = 12.0;

}  // namespace

// Each rectangle is derived from the one before, so pathBox, selectButton and openButton must be
// declared in that order. A shift of 103 leaves a gap of 3 beside a button 100 wide.
CContentLocationView::CContentLocationView(const CRect& rect, const char* effectName)
    : CView(rect),
      effectName(effectName),
      pathBox(pixelOutline({rect.left, rect.top + 14.0, rect.right, rect.top + 28.0})),
      selectButton{"Select...", CRect::fromSize(pathBox.left, pathBox.bottom + 3.0, 100.0, 14.0)},
      openButton{"Open...", selectButton.rect.movedBy({103.0, 0.0})} {}

void CContentLocationView::draw(CDrawContext* context) {
    drawSection(*context, size, "Preset Path", 0.9, kSlate60Color);
    context->drawRect(pathBox, kDrawStroked);
    drawFolder(*context);

    bool fading = false;
    for (Button* button : {&selectButton, &openButton}) {
        drawButton(*context, *button);
        // Read before the highlight is lowered, so one more draw follows the step to 0 and shows
        // the button in its plain state.
        fading |= button->highlight > 0;
        button->highlight = std::max(button->highlight - kHighlightFade, 0);
    }
    setDirty(fading);
}

void CContentLocationView::drawFolder(CDrawContext& context) const {
    const std::string folder = GetContentLocation(effectName.c_str());
    CRect area{pathBox.left + kTextMargin, pathBox.top, pathBox.right - kTextMargin, pathBox.bottom};
    selectSysPageFont(context, 10.0);
    if (context.getStringWidth(folder) <= area.getWidth())
        return context.drawString(folder, area, true, TextAlign::Left);

    // Its end says most about a path.
    context.drawString("...", area, true, TextAlign::Left);
    // The text starts after the dots, and right alignment keeps the end of the path in view.
    area.left += kEllipsisWidth;
    context.drawString(folder, area, true, TextAlign::Right);
}

void CContentLocationView::drawButton(CDrawContext& context, const Button& button) {
    // The sum can exceed 255 and would wrap in the cast to a byte without the limit.
    const int opacity = std::min(kSlate20Color.alpha + button.highlight, 255);
    context.setFillColor(kSlate20Color.withAlpha(static_cast<uint8_t>(opacity)));
    context.setFrameColor(kSlate120Color);
    context.drawRoundRect(button.rect, 2.0f, kDrawFilledAndStroked);
    selectSysPageFont(context, kSysPageTitleSize);
    context.drawString(button.label, button.rect, true, TextAlign::Center);
}

CMouseEventResult CContentLocationView::onMouseDown(const CPoint& where, CButtonState) {
    if (openButton.rect.pointInside(where)) {
        flash(openButton);
        openInFileExplorer(GetContentLocation(effectName.c_str()));
    } else if (selectButton.rect.pointInside(where)) {
        flash(selectButton);
        chooseFolder();
    }
    return kMouseHandled;
}

void CContentLocationView::flash(Button& button) {
    button.highlight = kFullHighlight;
    setDirty(true);
}

void CContentLocationView::chooseFolder() {
    // Keeps the view alive while the dialog is open, as its members are used again afterwards.
    const SharedPointer<CView> self(this);
    CFileSelector selector(getFrame());
    selector.setInitialDirectory(GetContentLocation(effectName.c_str()));
    if (!selector.run(CFileSelector::Mode::Folder))
        return;

    SetContentLocation(effectName.c_str(), toFolderPrefix(selector.getSelectedFiles().front()).c_str());
    // The preset list takes its folder in its constructor, so the new location applies only to a
    // list created later.
    showErrorBox("Information", "Don't forget to reload the plugin");
    setDirty(true);
}

}  // namespace Moxel

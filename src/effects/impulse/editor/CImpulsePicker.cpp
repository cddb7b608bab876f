#include "effects/impulse/editor/CImpulsePicker.h"

#include "CORE/Paths.h"
#include "CORE/Registry.h"
#include "CORE/Strings.h"
#include "editor/Geometry.h"
#include "editor/Palette.h"
#include "gui/CDrawContext.h"
#include "gui/CFileSelector.h"

namespace Moxel {
namespace {

constexpr const char* kLastImpulseValue = "LastImpulse";

// The flash starts above the highest opacity, so it stays for a moment before it fades.
constexpr int kFlashStart = 275;
constexpr int kFlashFadePerDraw = 30;
constexpr int kHighestOpacity = 180;
constexpr float kCornerRadius = 3.0f;

}  // namespace

CImpulsePicker::CImpulsePicker(const CRect& rect, IImpulseEditorInterface* processor, CBitmap* picture)
    : CView(rect), editorInterface(processor) {
    setBackground(picture);
}

CMouseEventResult CImpulsePicker::onMouseDown(const CPoint&, CButtonState buttons) {
    if (buttons & kLeftButton) {
        flash = kFlashStart;
        setDirty(true);
        openDialog();
    }
    return kMouseNotHandled;
}

void CImpulsePicker::openDialog() {
    const SharedPointer<CView> self(this);
    const std::string key = Core::productRegistryKey();
    std::string lastPath;
    sdkReadRegistryString(key.c_str(), kLastImpulseValue, lastPath, "");

    CFileSelector selector(getFrame());
    selector.setTitle("Select Impulse");
    selector.addFileType({"Impulse Samples", {"wav", "aif", "aiff"}});
    selector.addFileType({"all Files", "*", "*"});
    selector.setInitialDirectory(getDirectory(lastPath), /*force=*/false);
    if (!selector.run(CFileSelector::Mode::Open))
        return;

    const std::string path = truncateAtNul(selector.getSelectedFiles().front());
    sdkWriteRegistryString(key.c_str(), kLastImpulseValue, path.c_str());
    if (editorInterface)
        editorInterface->loadImpulseFile(path);
}

void CImpulsePicker::draw(CDrawContext* context) {
    if (getBackground())
        return CView::draw(context);
    flash = std::max(flash - kFlashFadePerDraw, 0);
    CColor color = kSlate130Color;
    color.alpha = static_cast<uint8_t>(std::min(flash, kHighestOpacity));
    context->setFillColor(color);
    context->setLineWidth(1.0);
    context->drawRoundRect(pixelOutline(size), kCornerRadius, kDrawFilled);
    setDirty(flash > 0);
}

}  // namespace Moxel

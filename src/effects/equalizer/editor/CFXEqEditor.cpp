/*
 * Puts a live spectrum of the effect's signal behind the editable response curve. The editor
 * listens to the effect just while it is attached and visible. Each block goes from the audio
 * callback into `renderer` and asks for an update, which marks the display dirty; the repaint then
 * draws the analyser in `drawBackgroundRect`, under the display. A right click on the display
 * opens a menu whose commands act on it.
 */
#include "effects/equalizer/editor/CFXEqEditor.h"

#include "editor/Geometry.h"
#include "effects/equalizer/editor/CEQDisplay.h"
#include "effects/equalizer/editor/EqualizerLayout.h"
#include "gui/CDrawContext.h"
#include "gui/CFrame.h"
#include "gui/controls/COptionMenu.h"

namespace Moxel {
namespace {

constexpr CRect kDisplayArea = toRect(EqualizerLayout::kCurveDisplay.rect);
/// Without the last row, so that a curve on the floor doesn't show.
constexpr CRect kAnalyserClip{kDisplayArea.left, kDisplayArea.top, kDisplayArea.right, kDisplayArea.bottom - 1.0};
constexpr int kAnalyserSize = 2048;

struct Command {
    const char* title;
    void (CEQDisplay::*action)();
};

// The menu adds its entries in this order, and the chosen index looks up the action here.
constexpr Command kCommands[] = {{"Flip EQ", &CEQDisplay::flip}, {"Reset EQ", &CEQDisplay::resetBands}};

CEQDisplay::CInfo describeDisplay(CInsertFX& effect) {
    CEQDisplay::CInfo info;
    info.size = kDisplayArea;
    info.bandCount = Eq::kBandCount;
    for (int index = 0; index < effect.getParameterCount(); ++index) {
        // Parameters come band by band: index `kParametersPerBand` is the first of the second
        // band. Their count must fit into `kMaxBands` bands; slots that get none stay null.
        CEQDisplay::Band& band = info.bands[index / Eq::kParametersPerBand];
        band.parameters[index % Eq::kParametersPerBand] = effect.getParameter(index);
        band.modulationAmounts[index % Eq::kParametersPerBand] = effect.getModulationAmount(index);
    }
    return info;
}

}  // namespace

CFXEqEditor::CFXEqEditor(CFXEqualizer* effect)
    : CFXGenericEditor(effect, "CFXEqEditor"), source(effect), display(addNew<CEQDisplay>(describeDisplay(*effect))) {
    renderer.setLineColor(kSlate200Color.withAlpha(50));
    renderer.setFillColor(kSlate200Color.withAlpha(25));
    renderer.setFFTSize(kAnalyserSize);
    renderer.setHopSize(kAnalyserSize);
    addControls(EqualizerLayout::kItems);
}

// The display is view 0 because the other constructor adds it before the controls. `source` stays
// null, so `updateAnalysisFeed` never registers the copy as a listener.
CFXEqEditor::CFXEqEditor(const CFXEqEditor& other)
    : CFXGenericEditor(other), AnalysisListener(), display(static_cast<CEQDisplay*>(getView(0))) {}

// The analyser

bool CFXEqEditor::attached(CView* container) {
    // The base goes first, so that the feed is set by the new state.
    const bool joined = CFXGenericEditor::attached(container);
    updateAnalysisFeed();
    return joined;
}

bool CFXEqEditor::removed(CView* container) {
    const bool left = CFXGenericEditor::removed(container);
    if (left)
        updateAnalysisFeed();
    return left;
}

void CFXEqEditor::setVisible(bool value) {
    CFXGenericEditor::setVisible(value);
    updateAnalysisFeed();
}

void CFXEqEditor::updateAnalysisFeed() {
    if (source)
        source->setAnalysisListener(isAttached() && isVisible() ? this : nullptr);
}

void CFXEqEditor::onAnalysisBlock() {
    const std::span<const float> block = source->getAnalysisBuffer();
    // No view is passed, as the next line asks for an update with each block, whether or not it
    // completes a frame.
    renderer.feed(block.data(), static_cast<int>(block.size()), nullptr);
    requestUpdate();
}

void CFXEqEditor::onUpdateRequested() {
    display->setDirty(true);  // the analyser lies behind it, and the rest of the window can stay as it is
}

void CFXEqEditor::drawBackgroundRect(CDrawContext* context, const CRect& updateRect) {
    CFXGenericEditor::drawBackgroundRect(context, updateRect);
    const CRect exposed = kAnalyserClip.intersection(updateRect);
    if (exposed.isEmpty())
        return;
    const ScopedClip clip(*context, exposed);
    renderer.setSampleRate(getEffect()->getSampleRate());
    // The whole area is passed even when little of it is exposed, so the curve keeps its scale and
    // place.
    renderer.draw(*context, kDisplayArea);
}

// The menu

CMouseEventResult CFXEqEditor::onMouseDown(const CPoint& where, CButtonState buttons) {
    if (buttons != kRightButton || !kDisplayArea.contains(where) || !getFrame())
        return CFXGenericEditor::onMouseDown(where, buttons);
    showContextMenu();
    return kMouseHandled;
}

void CFXEqEditor::showContextMenu() {
    const SharedPointer<CView> self(this);  // the host may remove the plug-in while the menu is open
    const auto contextMenu = makeShared<COptionMenu>();
    for (const Command& command : kCommands)
        contextMenu->addEntry(command.title);

    const CPoint mouse = getFrame()->getCurrentMouseLocation();
    std::int32_t index = 0;
    if (contextMenu->popupAt(getFrame(), {mouse.x, mouse.y, mouse.x, mouse.y}) && contextMenu->getLastItemMenu(index))
        (display->*kCommands[index].action)();
}

}  // namespace Moxel

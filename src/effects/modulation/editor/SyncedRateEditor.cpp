/*
 * Switches one knob and its text field between two rate parameters. A change of the sync switch
 * requests an update, and the update calls bindRateControls, which reads the switch afresh;
 * attaching the view does the same at once.
 */
#include "effects/modulation/editor/SyncedRateEditor.h"

#include "effects/modulation/SyncRateTable.h"
#include "gui/controls/Moxel_AnimKnob.h"
#include "gui/controls/Moxel_TextEdit.h"

namespace Moxel {
namespace {

constexpr float kFreeDragPixels = 200.0f;
// Four times the free range, which leaves each of the 30 codes about 27 pixels of travel.
constexpr float kSyncedDragPixels = 800.0f;

}  // namespace

SyncedRateEditor::SyncedRateEditor(CInsertFX* effect, const char* className, std::span<const Layout::Item> layout,
                                   const Parameters& indices)
    : CFXGenericEditor(effect, className), parameters(indices) {
    addControls(layout);
    // The count is set once; bindRateControls turns the stepping itself on and off.
    controlsOf(parameters.freeRate).knob->setStepCount(kSyncCodeCount);
    follow(getParameter(parameters.sync));
}

bool SyncedRateEditor::attached(CView* container) {
    const bool joined = CFXGenericEditor::attached(container);
    bindRateControls();
    return joined;
}

void SyncedRateEditor::onUpdateRequested() {
    CFXGenericEditor::onUpdateRequested();
    bindRateControls();
}

void SyncedRateEditor::bindRateControls() {
    const bool synced = getParameter(parameters.sync)->getValue() > 0.5f;
    ParameterProperty* rate = getParameter(synced ? parameters.syncedRate : parameters.freeRate);

    // Looked up under the free rate even while bound to the synced one, which has no row in the
    // layout.
    const Controls controls = controlsOf(parameters.freeRate);
    controls.knob->setStepped(synced);
    controls.knob->setDragRange(synced ? kSyncedDragPixels : kFreeDragPixels);
    controls.knob->setParameter(rate);
    controls.field->setParameter(rate);
    controls.knob->setDirty(true);
    controlsOf(parameters.phase).knob->setEnabled(synced);
}

}  // namespace Moxel

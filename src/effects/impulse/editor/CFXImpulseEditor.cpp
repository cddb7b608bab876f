/*
 * Builds the reverb's views and carries messages between them and the processor. Finished edits go
 * to the processor, which renders the impulse again; its overview goes straight to the scope,
 * while its name waits in `pendingName` until an idle tick puts it on the label. `nameLock` guards
 * that hand-over, as the name may be set on another thread.
 */
#include "effects/impulse/editor/CFXImpulseEditor.h"

#include "CORE/MessageBoxes.h"
#include "editor/Geometry.h"
#include "editor/Palette.h"
#include "effects/impulse/CFXImpulse.h"
#include "effects/impulse/editor/ImpulseLayout.h"
#include "effects/impulse/editor/CFXImpulseEnvelope.h"
#include "effects/impulse/editor/CFXImpulseScope.h"
#include "effects/impulse/editor/CImpulsePicker.h"
#include "effects/impulse/editor/CMTOptionView.h"
#include "gui/CFontDesc.h"
#include "gui/controls/CTextLabel.h"
#include "gui/controls/Moxel_AnimKnob.h"
#include "gui/controls/Moxel_TextEdit.h"

namespace Moxel {
namespace {

using enum Impulse::Parameter;

constexpr int kFileNameFontSize = 9;

}  // namespace

// The processor is given this display last, since the overview and name it passes need the scope
// and the label to exist.
CFXImpulseEditor::CFXImpulseEditor(CFXImpulse* effect) : CFXGenericEditor(effect, "CFXImpulseEditor"), processor(*effect) {
    addImpulseViews();
    for (const Layout::Item& item : ImpulseLayout::kItems) {
        const Controls controls = addControl(item);
        if (item.kind == Layout::Kind::Knob)
            controls.knob->setListener(this);
    }
    controlsOf(kImpulsePitch).field->setListener(this);
    processor.showImpulseOn(*this);
}

// The lock and the pending name aren't copied: the copy starts with its own, and with no name
// waiting.
CFXImpulseEditor::CFXImpulseEditor(const CFXImpulseEditor& other)
    : CFXGenericEditor(other), CControlListener(), IImpulseDisplay(), processor(other.processor), scope(other.scope),
      fileNameLabel(other.fileNameLabel) {}

CFXImpulseEditor::~CFXImpulseEditor() {
    removeAll();  // while their listener is still whole
}

void CFXImpulseEditor::addImpulseViews() {
    using namespace ImpulseLayout;
    scope = addNew<CFXImpulseScope>(toRect(kScopeRect));
    addNew<CFXImpulseEnvelope>(toRect(kEnvelopeRect), getParameter(kEnvStartLevel), getParameter(kEnvAttackLevel),
                               getParameter(kEnvAttackCurve), getParameter(kEnvAttackTime),
                               getParameter(kEnvReleaseLevel), getParameter(kEnvReleaseCurve),
                               getParameter(kEnvReleaseTime))
        ->setListener(this);

    fileNameLabel = addNew<CTextLabel>(toRect(kFileNameRect), "No File");
    fileNameLabel->setTransparency(true);
    fileNameLabel->setFont(defaultFont(), kFileNameFontSize);
    fileNameLabel->setFontColor(kTextAmberColor);
    fileNameLabel->setHoriAlign(TextAlign::Left);
    fileNameLabel->setMouseEnabled(false);  // it overlaps the lowest handles of the envelope

    addNew<CImpulsePicker>(toRect(kLoadButton.rect), &processor);
}

CView* CFXImpulseEditor::createSysPageView(int index) {
    return index == 0 ? new CMTOptionView(toRect(ImpulseLayout::kThreadingOptionRect), processor) : nullptr;
}

/// A typed value comes without the end of an edit.
void CFXImpulseEditor::valueChanged(CControl* control) {
    // Changes from the other controls are ignored, or a knob would have the impulse rendered at
    // every step of a drag.
    if (control == controlsOf(kImpulsePitch).field)
        onEndEdit(control);
}

void CFXImpulseEditor::onEndEdit(CControl* control) {
    // The envelope edits several parameters and has none of its own as a control, so one of their
    // ids stands for the whole shape.
    if (control->getTag() == CFXImpulseEnvelope::kTag)
        processor.impulseParameterChanged(kEnvAttackLevel);
    else if (const ParameterProperty* edited = control->getParameter())
        processor.impulseParameterChanged(edited->numericId);
}

void CFXImpulseEditor::setImpulseOverview(StereoSpan raw) {
    scope->buildOverview(raw);
}

void CFXImpulseEditor::setImpulseName(const std::string& name) {
    const Core::ScopedLock guard(nameLock);
    // A name that arrives before the tick replaces the one still waiting, so only the latest is
    // shown.
    pendingName = name;
    requestUpdate();
}

void CFXImpulseEditor::onUpdateRequested() {
    CFXGenericEditor::onUpdateRequested();
    // Comes before the lock, so a modal error box wouldn't block a thread that is setting a name,
    // and a name set during this call can still be shown in the same tick.
    if (processor.showLoadOutcomeOn(*this))
        requestUpdate();  // again at the next tick, until the load ends
    const Core::ScopedLock guard(nameLock);
    // Taking the name out leaves nothing for the next tick. The optional tells an empty name from
    // none.
    if (const auto name = std::exchange(pendingName, std::nullopt))
        fileNameLabel->setText(name->c_str());
}

void CFXImpulseEditor::showImpulseLoadError() {
    showButtonMessageBox(kMessageStop, "OK", "Error", "Error while loading impulse-data");
}

}  // namespace Moxel

/*
 * Runs an effect's parameters, state and processing. A changed parameter is posted to `pending`
 * with its modulation worked in, and reaches the effect when `applyPendingChanges` takes it, for
 * instance at the start of a process call or before a new sample rate or block size. Loading a
 * state works on the property manager under `stateLock`, holds back notifications until the values
 * are in, and then resets. `finishConstruction` has to run before use, since it attaches the
 * listeners.
 */
#include "framework/CInsertFX.h"

#include "framework/CInserFXPPIDConverter.h"
#include "framework/EditorHooks.h"
#include "framework/IEffectEditor.h"

namespace {

/// Calls a function when the scope ends, however it ends.
template <class Function>
struct AtScopeEnd {
    Function function;
    ~AtScopeEnd() { function(); }
};

template <class Function>
AtScopeEnd(Function) -> AtScopeEnd<Function>;

}  // namespace

CInsertFX::CInsertFX(const EffectDescription& effectDescription)
    : tail(effectDescription.tailLength), description(effectDescription),
      modulationAmounts(description.parameters.size()), pending(description.parameters.size()) {
    for (const ParameterDefinition& row : description.parameters)
        propertyManager.addParameter(row);
}

void CInsertFX::finishConstruction() {
    for (int i = 0; i < propertyManager.getParameterCount(); ++i)
        getParameter(i)->addListener(this, true);
    setPadAndSlot(0, 0);
    // The initial values go in before the preset, and the second call below applies what the
    // preset has posted.
    applyPendingChanges();
    if (description.startsWithDefaultPreset)
        loadDefaultPreset();
    applyPendingChanges();
}

void CInsertFX::processSideChain(StereoBuffer& in, StereoBuffer& sideChain, StereoBuffer& out,
                                 const TransportInfo* transport, int frames) {
    static constexpr TransportInfo kNoTransport;
    // Comes before the frame check, so that a call without frames still applies what is pending.
    applyPendingChanges();
    if (frames <= 0)
        return;
    const Block block{in, sideChain, out, transport ? *transport : kNoTransport, frames};
    if (isBypassed())
        renderBypassed(block);
    else
        render(block);
}

void CInsertFX::applyPendingChanges() {
    for (const PendingChanges::Change& change : pending.take()) {
        if (change.isReset())
            onReset();
        else
            applyParameter(change.id, change.value);
    }
}

void CInsertFX::setSampleRate(float rate) {
    // What is pending is applied under the old rate, so the hook finds the parameters up to date.
    applyPendingChanges();
    sampleRate = rate;
    onSampleRateChanged();
}

void CInsertFX::setBlockSize(int frames) {
    applyPendingChanges();
    blockSize = frames;
    onBlockSizeChanged();
}

void CInsertFX::setBypass(bool on) {
    bypassed = on;
    // Each call with true resets, even when bypass is on already; switching off does not.
    if (on)
        reset();
}

void CInsertFX::followTempo(const TransportInfo& transport) {
    if (transport.tempo != getTempo() && isUsableTempo(transport.tempo))
        setTempo(transport.tempo);
}

const ParameterDefinition* CInsertFX::getParameterDefinition(uint32_t id) const {
    const auto row = std::ranges::find(description.parameters, id, &ParameterDefinition::numericId);
    return row != description.parameters.end() ? &*row : nullptr;
}

float* CInsertFX::getModulationAmount(int index) {
    return index >= 0 && index < getParameterCount() ? &modulationAmounts[index] : nullptr;
}

void CInsertFX::onParameterChanged(ParameterProperty* parameter) {
    const ParameterDefinition* row = getParameterDefinition(parameter->numericId);
    // Parameters that others add to the manager, such as the plug-in's own gains, are not in the
    // table.
    if (!row)
        return;
    const float amount = modulationAmounts[row - description.parameters.data()];
    pending.postCurrent(row->numericId, [&] { return parameter->getModulatedValue(amount); });
}

void CInsertFX::setPadAndSlot(int pad, int slot) {
    padIndex = pad;
    fxSlot = slot;
    for (const ParameterDefinition& row : description.parameters) {
        if (ParameterProperty* parameter = propertyManager.findParameterById(row.numericId)) {
            // Ids count pads from 1 but take the slot as it is: pad 0 and slot 2 turn
            // "#FX#kPad%iFX%i" into "#FX#kPad1FX2".
            parameter->setIdString(fillInNumbers(row.idFormat, {pad + 1, slot}).c_str());
            parameter->setName(fillInNumbers(row.longName, {slot}).c_str());
            parameter->notifyListeners();
        }
    }
}

Core::Bytes CInsertFX::saveState() {
    const Core::ScopedLock guard(stateLock);
    return getStateData();
}

bool CInsertFX::loadState(Core::ByteSpan data) {
    const Core::ScopedLock guard(stateLock);
    // Checked before anything changes, so refused data leaves the state as it was.
    if (!acceptsStateData(data))
        return false;
    setStateData(data);
    return true;
}

void CInsertFX::loadPreset(Core::ByteSpan data) {
    const Core::ScopedLock guard(stateLock);
    beginStateLoad();
    // Destroyed before `guard`, so the load ends while the lock is still held, even on an
    // exception.
    const AtScopeEnd end{[this] { endStateLoad(); }};
    setStateData(data);
}

Core::Bytes CInsertFX::getStateData() {
    return propertyManager.getStateData();
}

void CInsertFX::setStateData(Core::ByteSpan data) {
    propertyManager.suspendNotifications();
    const AtScopeEnd end{[this] {
        propertyManager.resumeNotifications();
        reset();
    }};
    // Defaults come first, so that a parameter the data lacks doesn't keep its old value. An id
    // that is kept here is skipped by the converter too.
    for (int i = 0; i < propertyManager.getParameterCount(); ++i) {
        const bool isKept = isLoadingPreset() && getParameter(i)->getIdString()[0] == '_';
        if (!isKept)
            getParameter(i)->resetToDefault();
    }
    propertyManager.setStateData(data, createIdConverter().get());
}

bool CInsertFX::acceptsStateData(Core::ByteSpan data) const {
    return propertyManager.holdsStateData(data);
}

std::unique_ptr<IIDConverter> CInsertFX::createIdConverter() const {
    return std::make_unique<CInserFXPPIDConverter>(padIndex, fxSlot, isLoadingPreset());
}

void CInsertFX::loadDefaultPreset() {
    if (loadPresetByName(*this, getDefaultPresetName()))
        return;
    const Core::ScopedLock guard(stateLock);
    propertyManager.suspendNotifications();
    propertyManager.resetToDefaults();
    propertyManager.resumeNotifications();
}

// The editor holds the name: without one it reads as empty, and setting it does nothing.
std::string CInsertFX::getCurrentPresetName() {
    const IEffectEditor* editor = getEditor();
    return editor ? editor->getPresetName() : std::string();
}

void CInsertFX::setCurrentPresetName(const char* name) {
    if (IEffectEditor* editor = getEditor())
        editor->setPresetName(name);
}

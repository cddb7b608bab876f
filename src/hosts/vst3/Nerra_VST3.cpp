// Life cycle, parameters, units, editor and the host's services. Audio and state have files of their own.

#include "hosts/vst3/Nerra_VST3.h"

#include "CORE/Format.h"
#include "CORE/Strings.h"
#include "hosts/AudioPath.h"
#include "hosts/Bypass.h"
#include "hosts/vst3/MidiConversion.h"
#include "hosts/vst3/Nerra_VST3_EditorView.h"
#include "hosts/vst3/ProgramParameter.h"
#include "platform/vst3/StringListParameter.h"
#include "platform/vst3/Text.h"

#include <cmath>
#include <utility>

using namespace Vst3;
using Form = NerraVST3Parameter::Form;
using Nerra::isBypass;
using Nerra::MidiProxy;

// The central object exists from construction on; `initialize` makes another only when `terminate`
// has taken it away. Reserving keeps the audio thread from allocating for a usual number of MIDI
// messages.
Nerra_VST3::Nerra_VST3(const PluginDescriptor& plugin) : descriptor(plugin) {
    midiEvents.reserve(Nerra::kUsualMidiEventCount);
    central.reset(CreatePluginInstance(this, descriptor.uniqueId));
}

Result Nerra_VST3::initialize(FUnknown* context) {
    if (const Result result = SingleComponentEffect::initialize(context); result != kResultOk)
        return result;

    const Result result = guarded([this] {
        if (!central)
            central.reset(CreatePluginInstance(this, descriptor.uniqueId));
        if (!central || !busMapper.allocate(processSetup.maxSamplesPerBlock))
            return kInternalError;
        declareBuses();
        declareParameters();
        central->setSampleRate(static_cast<float>(processSetup.sampleRate));
        central->setBlockSize(processSetup.maxSamplesPerBlock);
        return kResultOk;
    });
    // Whatever step failed, `terminate` undoes the base class's initialization and drops the
    // central object, so that a later `initialize` starts afresh.
    if (result != kResultOk)
        terminate();
    return result;
}

Result Nerra_VST3::terminate() {
    closeEditor();  // first, while the end of a gesture can still reach the host
    mirrors.clear();
    SingleComponentEffect::terminate();  // the mirrors go before the parameters that they listen to
    // Last, because the mirrors and the program parameter refer to the central object or its
    // parameters.
    central.reset();
    return kResultOk;
}

// The order of the calls gives the buses their indices: the main input precedes the side-chain,
// which is bus 0 if there is no main input. Several input pairs still make one bus, while each
// output pair gets its own, numbered from 1 in its name.
void Nerra_VST3::declareBuses() {
    if (descriptor.inputPairs > 0)
        addAudioInput("Stereo In", kStereo);
    if (descriptor.sideChain)
        addAudioInput("Sidechain", kStereo, kAux);
    for (int pair = 1; pair <= descriptor.outputPairs; ++pair)
        addAudioOutput(Core::format("%s Stereo Out %i", descriptor.name, pair), kStereo);
    if (descriptor.isInstrument())
        addEventInput("Midi In", descriptor.midiChannels);
}

// Framework parameters are mirrored in index order, so a tag is also a position in `mirrors`. The
// first one that `isBypass` accepts becomes the host's bypass and later ones stay ordinary; if
// there is none, the wrapper adds its own switch, which `takeParameterChange` turns into
// suspending and resuming.
void Nerra_VST3::declareParameters() {
    bool hasBypass = false;
    for (int index = 0; index < central->getHostParameterCount(); ++index) {
        ParameterProperty& parameter = *central->getHostParameter(index);
        const bool bypass = !hasBypass && isBypass(parameter);
        hasBypass |= bypass;
        auto mirror = std::make_unique<NerraVST3Parameter>(parameter, static_cast<ParamId>(index),
                                                           bypass ? Form::Bypass : Form::Ordinary, bypass ? 1 : 0);
        mirrors.push_back(mirror.get());
        addParameter(std::move(mirror));
    }
    if (!hasBypass)
        addParameter(std::make_unique<StringListParameter>(kOwnBypassTag, "Bypass", kCanAutomate | kIsBypass,
                                                           std::vector<std::string>{"Off", "On"}));

    addParameter(std::make_unique<ProgramParameter>(kProgramTag, descriptor.programs, *central));
    if (descriptor.isInstrument())
        declareMidiProxies();
}

// A VST 3 host sends controllers as parameter changes, not as events, so each pair of channel and
// controller needs a parameter. The host learns its tag from `getMidiControllerAssignment`, and
// `takeParameterChange` turns a change back into a MIDI message.
void Nerra_VST3::declareMidiProxies() {
    for (int channel = 0; channel < MidiProxy::kChannelCount; ++channel)
        for (int controller = 0; controller < kCountCtrlNumber; ++controller)
            addParameter(std::make_unique<Parameter>(MidiProxy{channel, controller}.tag(),
                                                     Core::format("kMidiCC%i-Channel %i", controller, channel), 0));
}

Result Nerra_VST3::getMidiControllerAssignment(int32_t bus, int16_t channel, int16_t controller, ParamId* tag) {
    const MidiProxy proxy{channel, controller};
    if (bus != 0 || !proxy.exists() || !descriptor.isInstrument() || !tag)
        return kResultFalse;
    *tag = proxy.tag();
    return kResultOk;
}

// Tags are unsigned, so a host index of -1 becomes 4294967295 and finds nothing. After `terminate`
// the list is empty and each tag gives null.
NerraVST3Parameter* Nerra_VST3::findMirror(ParamId tag) const {
    return tag < mirrors.size() ? mirrors[tag] : nullptr;
}

/// A value that is no number, and a tag that names no parameter, change nothing and are refused.
Result Nerra_VST3::setParamNormalized(ParamId tag, double value) {
    if (std::isnan(value))
        return kResultFalse;
    if (tag == kProgramTag)
        return changeProgram(value);
    if (NerraVST3Parameter* mirror = findMirror(tag)) {
        // While the user holds the control, the host's value is dropped but reported as accepted,
        // so that the two do not fight over it.
        if (mirror->isEditing())
            return kResultOk;
        if (hostIsProcessing())
            mirror->showHostValue(value);
        else
            mirror->applyHostValue(value);  // no block will bring it: without this the editor would lie
        return kResultOk;
    }
    if (Parameter* parameter = findParameter(tag)) {
        parameter->show(value);
        return kResultOk;
    }
    return kResultFalse;
}

// The base class stores the value first; if it refuses, the program stays as it was. The restart
// request makes the host read the parameter values again, as they may differ under the new
// program.
Result Nerra_VST3::changeProgram(double value) {
    if (SingleComponentEffect::setParamNormalized(kProgramTag, value) != kResultOk)
        return kResultFalse;
    central->setProgram(static_cast<int>(normalizedParamToPlain(kProgramTag, value)));
    restartComponent(kParamValuesChanged);
    return kResultOk;
}

Result Nerra_VST3::getUnitInfo(int32_t index, UnitInfo* info) {
    if (index != 0 || !info)
        return kResultFalse;
    *info = {kRootUnitId, kNoParentUnitId, u"Root", kProgramTag};
    return kResultOk;
}

Result Nerra_VST3::selectUnit(int32_t unitId) {
    selectedUnit = unitId;
    return unitId;  // which is kResultOk for the root unit alone
}

Result Nerra_VST3::getProgramListInfo(int32_t index, ProgramListInfo* info) {
    if (index != 0 || getProgramListCount() == 0 || !info)
        return kResultFalse;
    *info = {kProgramTag, u"Presets", descriptor.programs};
    return kResultOk;
}

Result Nerra_VST3::getProgramName(int32_t listId, int32_t program, String128 name) {
    if (listId != kProgramTag || !central || !name)
        return kResultFalse;
    char text[kString128Size] = {};
    central->getProgramNameByIndex(program, text);
    setText(name, kString128Size, text);
    return kResultOk;
}

Result Nerra_VST3::getProgramInfo(int32_t, int32_t, const char* attribute, String128 value) {
    if (!attribute || attribute != std::string_view("MusicalInstrument") || !value)
        return kResultFalse;
    setText(value, kString128Size, "Musical FX|Other");
    return kResultOk;
}

// Gives null for any other kind of view, for a plug-in without an editor, and when memory runs
// out, since `nothrow` makes a failed allocation null. The editor itself opens later, in
// `attachEditor`.
IPlugView* Nerra_VST3::createView(const char* name) {
    if (!name || name != std::string_view(kEditorView) || !editor())
        return nullptr;
    return new (std::nothrow) Nerra_VST3_EditorView(*this, editor()->getSize());
}

// The view is noted before the editor opens, since `closeEditor` does nothing without one: after a
// failed open it closes the editor and clears the view, which makes the result false. If view B is
// attached after A, then A loses the editor, and its later `removed` leaves B's alone.
bool Nerra_VST3::attachEditor(const Nerra_VST3_EditorView& view, void* parentWindow) {
    closeEditor();
    attachedView = &view;
    if (!editor() || !editor()->open(parentWindow))
        closeEditor();
    return attachedView != nullptr;
}

void Nerra_VST3::detachEditor(const Nerra_VST3_EditorView& view) {
    if (attachedView == &view)
        closeEditor();
}

// The view is forgotten before the editor closes, so a call that comes back here during the
// closing finds nothing left to do.
void Nerra_VST3::closeEditor() {
    if (std::exchange(attachedView, nullptr) && editor())
        editor()->close();
}

IPluginEditor* Nerra_VST3::editorIn(const Nerra_VST3_EditorView& view) const {
    return attachedView == &view ? editor() : nullptr;
}

bool Nerra_VST3::beginEdit(int hostIndex) {
    const auto tag = static_cast<ParamId>(hostIndex);
    NerraVST3Parameter* mirror = findMirror(tag);
    // Set before the host is told, so that values it sends back during the gesture are ignored,
    // both by `setParamNormalized` and by `takeParameterChange`.
    if (mirror)
        mirror->setEditing(true);
    return mirror && SingleComponentEffect::beginEdit(tag) == kResultOk;
}

void Nerra_VST3::performEdit(int hostIndex, float normalized) {
    if (const auto tag = static_cast<ParamId>(hostIndex); findMirror(tag))
        SingleComponentEffect::performEdit(tag, normalized);
}

bool Nerra_VST3::endEdit(int hostIndex) {
    const auto tag = static_cast<ParamId>(hostIndex);
    NerraVST3Parameter* mirror = findMirror(tag);
    if (mirror)
        mirror->setEditing(false);
    return mirror && SingleComponentEffect::endEdit(tag) == kResultOk;
}

bool Nerra_VST3::updateDisplay() {
    if (const auto unitHandler = query<IUnitHandler>(componentHandler.get())) {
        unitHandler->notifyUnitSelection(kRootUnitId);
        unitHandler->notifyProgramListChange(kProgramTag, kAllPrograms);
    }
    return true;
}

bool Nerra_VST3::ioChanged() {
    restartComponent(kIoChanged | kLatencyChanged | kParamTitlesChanged);
    return true;
}

uint32_t Nerra_VST3::getTailSamples() {
    const int64_t frames = central ? central->getTailFrames() : 0;
    // Clamped, not cut to 32 bits: 5,000,000,000 frames would wrap to 705,032,704, but are
    // reported as an infinite tail.
    return frames < kInfiniteTail ? static_cast<uint32_t>(frames) : kInfiniteTail;
}

bool Nerra_VST3::setLatency(int samples) {
    // Only noted here; the request to read the latency again goes out with `ioChanged`.
    latency = samples;
    return true;
}

void Nerra_VST3::parametersChanged() {
    restartComponent(kParamValuesChanged | kParamTitlesChanged);
}

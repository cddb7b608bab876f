// Construction, state and identity. The audio path and the parameters have files of their own.

#include "hosts/vst2/NerraVST.h"

#include "CORE/Strings.h"
#include "framework/ParameterProperty.h"
#include "hosts/AudioPath.h"

#include <algorithm>
#include <limits>
#include <new>

using namespace Vst2;

namespace {

// Before this version, this one host is offered no side-chain inputs.
constexpr std::string_view kHostWithoutSideChain = "cubase";
constexpr int kFirstVersionWithSideChain = 7000;

// The index counts channels, not pairs: with two pairs, 0 to 3 are described and 4 is refused.
bool describeStereoPin(int32_t index, int32_t pairs, VstPinProperties& pin) {
    if (index < 0 || index >= 2 * pairs)
        return false;
    pin.flags = kPinIsActive | kPinIsStereo;
    pin.arrangementType = kArrangementStereo;
    return true;
}

}  // namespace

// The descriptors must be filled before `choosePlugin` reads them, and the central object must
// exist before `configure` asks it for latency, parameters and editor. An id of 0 skips
// `configure`, as the shell's container plays nothing. A failure throws, which `VSTPluginMain`
// turns into null for the host.
NerraVST::NerraVST(audioMasterCallback host) : AudioEffectX(host) {
    DescribePlugin(descriptors);
    const int32_t uniqueId = choosePlugin();
    central.reset(CreatePluginInstance(this, uniqueId));
    if (!central)
        throw std::bad_alloc();
    if (uniqueId != 0)
        configure();
    midiEvents.reserve(Nerra::kUsualMidiEventCount);
    setBlockSize(getBlockSize());
}

NerraVST::~NerraVST() {
    // The base class lets go of the wrapper before it is deleted. The wrapper in turn closes an
    // editor that it got from the central object, so it has to go before that object does.
    setEditor(nullptr);
    editorWrapper.reset();
    central.reset();  // while there is still a callback and a listener for it to talk to
}

/// The id of the plug-in to play, or 0 to be the shell's container.
int32_t NerraVST::choosePlugin() {
    descriptor = *descriptors.get(0);
    const int32_t wanted = getCurrentUniqueId();
    // A single plug-in, or a host that does not know shells, gets the first descriptor whatever id
    // was asked for.
    if (descriptors.getCount() == 1 || canHostDo("shellCategory") != 1)
        return descriptor.uniqueId;
    const auto found = std::ranges::find(descriptors, wanted, &PluginDescriptor::uniqueId);
    if (found != descriptors.end())
        descriptor = *found;
    // Returned even when no descriptor matches; `descriptor` then still holds the first one.
    return wanted;
}

void NerraVST::configure() {
    category = kPlugCategUnknown;
    setUniqueID(descriptor.uniqueId);
    setInitialDelay(central->getLatency());
    isSynth(descriptors.getCount() == 1 && descriptor.type == PluginType::OtherInstrument);
    programsAreChunks(true);
    setNumPrograms(descriptor.programs);

    // One input pair with a side-chain gives 2 * (1 + 1) = 4 channels, or 2 when the host is not
    // offered it.
    inputChannels = 2 * (descriptor.inputPairs + (descriptor.sideChain && hostTakesSideChain() ? 1 : 0));
    outputChannels = 2 * descriptor.outputPairs;
    setNumInputs(inputChannels);
    setNumOutputs(outputChannels);

    setNumParameters(central->getHostParameterCount());
    for (int index = 0; index < central->getHostParameterCount(); ++index)
        central->getHostParameter(index)->addListener(this, false);

    if (IPluginEditor* editor = central->getEditor()) {
        editorWrapper = std::make_unique<CNerraVST2_Editor>(*editor);
        setEditor(editorWrapper.get());
    }
    central->setSampleRate(getSampleRate());
}

bool NerraVST::hostTakesSideChain() {
    char product[kVendorTextSize] = {};
    getHostProductString(product);
    // The version counts only for the one named host: 6999 is refused and 7000 accepted, while
    // other hosts pass at any version.
    return !equalsIgnoreCase(product, kHostWithoutSideChain) || getHostVendorVersion() >= kFirstVersionWithSideChain;
}

bool NerraVST::getProgramNameIndexed(int32_t index, char* name) {
    return central->getProgramNameByIndex(index, {name, kProgramNameSize});
}

// A preset is the current program's state, a bank the whole set. The host receives a pointer, not
// a copy.
int32_t NerraVST::getChunk(void** data, bool isPreset) {
    return isPreset ? central->getChunk(data) : central->getBankChunk(data);
}

/// A refused chunk answers 0, so that the host can say that the settings did not load.
int32_t NerraVST::setChunk(const void* data, int32_t size, bool isPreset) {
    const bool taken = isPreset ? central->setChunk(data, size) : central->setBankChunk(data, size);
    updateDisplay();
    return taken ? size : 0;
}

bool NerraVST::getInputProperties(int32_t index, VstPinProperties& pin) {
    return describeStereoPin(index, descriptor.inputPairs, pin);
}

bool NerraVST::getOutputProperties(int32_t index, VstPinProperties& pin) {
    if (!describeStereoPin(index, descriptor.outputPairs, pin))
        return false;
    copyText(pin.label, descriptor.name);
    return true;
}

bool NerraVST::getEffectName(char* name) {
    copyText({name, kEffectNameSize}, descriptor.name);
    return true;
}

bool NerraVST::getVendorString(char* text) {
    copyText({text, kVendorTextSize}, descriptor.vendor);
    return true;
}

bool NerraVST::getProductString(char* text) {
    copyText({text, kVendorTextSize}, descriptor.productFamily);
    return true;
}

// The host calls this repeatedly to list the plug-ins. With three of them, the first three calls
// give their ids and the fourth gives 0 with an empty name, which also sets `shellIndex` back so
// that the next listing starts at the first.
int32_t NerraVST::shellGetNextPlugin(char* name) {
    category = kPlugCategUnknown;
    const PluginDescriptor* next = descriptors.get(shellIndex);
    shellIndex = next ? shellIndex + 1 : 0;
    copyText({name, kVendorTextSize}, next ? next->name : "");
    return next ? next->uniqueId : 0;
}

int32_t NerraVST::canDo(const char* capability) {
    const std::string_view asked = capability;
    // The MIDI answers depend on the chosen plug-in: 1 for an instrument, otherwise 0, which is
    // also the answer to an unknown capability.
    if (asked == "receiveVstMidiEvent" || asked == "sendVstMidiEvent" || asked == "receiveVstEvents")
        return descriptor.isInstrument();
    return asked == "receiveVstTimeInfo" || asked == "bypass";
}

int64_t NerraVST::getTailSize() {
    constexpr int64_t kNoTail = 1;
    constexpr int64_t kLongest = std::numeric_limits<int32_t>::max();
    const int64_t frames = central ? central->getTailFrames() : 0;
    // In VST 2.4 a 0 means that the question is not supported, so no tail is reported as 1. Longer
    // tails are capped at 2147483647, the largest 32-bit value.
    return frames <= 0 ? kNoTail : std::min(frames, kLongest);
}

int64_t NerraVST::vendorSpecific(int32_t index, int64_t value, void*, float opt) {
    // Both spellings of the index are accepted. The answer is 1 for a plug-in with an editor,
    // whether or not the editor used the wheel movement.
    if (value == 'Whee' && (index == 'stCA' || index == 'stCa') && central->getEditor()) {
        central->getEditor()->onWheel(opt);
        return 1;
    }
    if (value == 'kRST' && index == 'jSon') {
        central->reset();
        return 1;
    }
    return 0;
}

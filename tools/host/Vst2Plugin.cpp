/*
 * Drives a VST 2.4 plug-in in the role of its host. Requests go out through dispatch as numbered
 * opcodes, and the plug-in's own calls come in through a static callback, which finds the object
 * again by the effect's user field. The constructor opens the plug-in, reads its identity and
 * parameters and switches it on; the destructor undoes this in reverse. Audio and parameter values
 * bypass dispatch and use the function pointers in the effect record.
 */
#include "host/Vst2Plugin.h"

#include <stdexcept>

namespace Host {

using namespace Vst2;

Vst2Plugin::Vst2Plugin(const std::string& path)
    : Plugin(path), effect(module().function<EntryPoint>("VSTPluginMain")(callback)) {
    // processBlock renders only through processReplacing, so a plug-in without that flag is
    // refused here.
    if (!effect || effect->magic != kEffectMagic || (effect->flags & kCanReplace) == 0)
        throw std::runtime_error(path + " is not a VST 2.4 plug-in");
    // Set before effOpen, so that what the plug-in asks while it opens already reaches answer.
    effect->user = this;
    dispatch(effOpen);

    self = {queryText(effGetEffectName), queryText(effGetVendorString), effect->uniqueID, effect->numInputs > 2,
            (effect->flags & kHasEditor) != 0};
    // Each index is pushed, so a position in the list is also the plug-in's parameter index. The
    // zeroed properties leave the label empty if the plug-in fills in nothing.
    for (int32_t i = 0; i < effect->numParams; ++i) {
        VstParameterProperties properties{};
        dispatch(effGetParameterProperties, i, 0, &properties);
        parameterList.push_back({properties.label, queryText(effGetParamName, i)});
    }
    start();
}

Vst2Plugin::~Vst2Plugin() {
    closeEditor();
    stop();
    // Comes last, because the plug-in frees its effect record here.
    dispatch(effClose);
}

int64_t Vst2Plugin::dispatch(int32_t opcode, int32_t index, int64_t value, void* ptr, float opt) {
    return effect->dispatcher(effect, opcode, index, value, ptr, opt);
}

std::string Vst2Plugin::queryText(int32_t opcode, int32_t index) {
    // Starts zeroed, so an opcode that the plug-in ignores gives an empty string.
    char text[256] = {};
    dispatch(opcode, index, 0, text);
    return text;
}

int64_t Vst2Plugin::callback(AEffect* effect, int32_t opcode, int32_t index, int64_t, void*, float opt) {
    // Plug-ins ask for the version from within VSTPluginMain, before there is an effect to look
    // up.
    if (opcode == audioMasterVersion)
        return kVstVersion;
    return effect && effect->user ? static_cast<Vst2Plugin*>(effect->user)->answer(opcode, index, opt) : 0;
}

int64_t Vst2Plugin::answer(int32_t opcode, int32_t index, float opt) {
    switch (opcode) {
    case audioMasterBeginEdit:
        record(Edit::Kind::Begin, index);
        return 1;
    case audioMasterAutomate:
        record(Edit::Kind::Perform, index, opt);
        return 0;
    case audioMasterEndEdit:
        record(Edit::Kind::End, index);
        return 1;
    case audioMasterGetTime:
        // The plug-in receives a pointer, so the record is a member that outlives this call.
        timeInfo.samplePos = static_cast<double>(transport.position);
        timeInfo.sampleRate = sampleRate();
        timeInfo.ppqPos = transport.quarterNotes(sampleRate());
        timeInfo.barStartPos = transport.barStart(sampleRate());
        timeInfo.tempo = transport.tempo;
        timeInfo.flags =
            kVstPpqPosValid | kVstTempoValid | kVstBarsValid | (transport.playing ? kVstTransportPlaying : 0);
        return reinterpret_cast<int64_t>(&timeInfo);
    default:
        return 0;
    }
}

void Vst2Plugin::start() {
    // Rate and block size are set while the plug-in is still switched off, as VST 2.4 expects.
    dispatch(effSetSampleRate, 0, 0, nullptr, static_cast<float>(sampleRate()));
    dispatch(effSetBlockSize, 0, blockSize());
    dispatch(effMainsChanged, 0, 1);
    dispatch(effStartProcess);
}

void Vst2Plugin::stop() {
    dispatch(effStopProcess);
    dispatch(effMainsChanged, 0, 0);
}

void Vst2Plugin::processBlock(const Block& block) {
    const float* inputs[] = {block.input[0], block.input[1], block.sideChain[0], block.sideChain[1]};
    std::array outputs = block.output;
    effect->processReplacing(effect, const_cast<float**>(inputs), outputs.data(), block.frames);
}

void Vst2Plugin::setNormalizedAt(int index, double value) {
    effect->setParameter(effect, index, static_cast<float>(value));
}

std::string Vst2Plugin::textAt(int index) {
    return queryText(effGetParamDisplay, index) + queryText(effGetParamLabel, index);
}

Bytes Vst2Plugin::state() {
    const uint8_t* data = nullptr;
    // The plug-in stores the address of its own memory in data and returns the size. It keeps
    // ownership, so the bytes are copied at once.
    const int64_t size = dispatch(effGetChunk, 0, 0, &data);
    return {data, data + size};
}

void Vst2Plugin::setState(const Bytes& blob) {
    dispatch(effSetChunk, 0, std::ssize(blob), const_cast<uint8_t*>(blob.data()));
}

Size Vst2Plugin::attachEditor(void* parentWindow) {
    ERect* rect = nullptr;
    if (!dispatch(effEditGetRect, 0, 0, &rect) || !dispatch(effEditOpen, 0, 0, parentWindow))
        throw std::runtime_error(self.name + " opens no editor");
    return {rect->right - rect->left, rect->bottom - rect->top};
}

bool Vst2Plugin::sendKey(const HostKey& key) {
    // Shift with Control gives 1 + 8 = 9, which travels in the float argument.
    const auto modifiers = static_cast<float>(key.modifiers.shift + 2 * key.modifiers.alt + 8 * key.modifiers.control);
    const bool used = dispatch(effEditKeyDown, key.character, key.virtualKey, nullptr, modifiers) != 0;
    dispatch(effEditKeyUp, key.character, key.virtualKey, nullptr, modifiers);
    return used;
}

bool Vst2Plugin::sendWheel(float distance) {
    return dispatch(effVendorSpecific, 'stCA', 'Whee', nullptr, distance) != 0;
}

}  // namespace Host

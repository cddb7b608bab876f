/*
 * Connects the C-style effect record to a C++ object. The constructor fills the record with small
 * functions that recover the object from the record, catch exceptions and call a virtual
 * operation. Host requests enter through dispatch, which serves those that can do without a
 * pointer and passes the others on to dispatchWithPointer or dispatchToEditor once the pointer or
 * the editor is known to exist. Calls in the other direction all pass through callHost. Arguments
 * are checked here before they are narrowed, so overrides receive 32-bit values that were not cut
 * off.
 */
#include "platform/vst2/AudioEffectX.h"

#include <cmath>
#include <utility>

namespace Vst2 {
namespace {

/// No exception may reach the host: the call answers 0 instead.
template <class Call>
auto guarded(Call call) noexcept -> decltype(call()) {
    try {
        return call();
    } catch (...) {
        // Value-initialises the return type, which gives 0 for numbers and is also valid for void.
        return decltype(call())();
    }
}

// Checks the full 64 bits before a caller narrows the value; a plain cast would turn 2^32 + 1 into
// 1.
bool isPositiveCount(int64_t value) {
    return value > 0 && std::in_range<int32_t>(value);
}

// Terminates the host's buffer up front, so an operation that writes nothing yields an empty text
// instead of leftover bytes.
char* emptied(char* text) {
    *text = '\0';
    return text;
}

}  // namespace

// The host works with the address of the record inside this object, so the object must stay in
// place until it is closed. The defaults are one input and two outputs; a derived class changes
// them through the setters.
AudioEffectX::AudioEffectX(audioMasterCallback host) : audioMaster(host) {
    record.magic = kEffectMagic;
    record.object = this;
    record.numInputs = 1;
    record.numOutputs = 2;
    record.flags = kCanReplace;
    record.ioRatio = 1.0f;
    record.version = 1;
    // A lambda without captures converts to a plain function pointer, so the object has to be
    // found through the record.
    record.dispatcher = [](AEffect* effect, int32_t opcode, int32_t index, int64_t value, void* ptr, float opt) {
        return guarded([&] { return owner(effect).dispatch({opcode, index, value, ptr, opt}); });
    };
    record.setParameter = [](AEffect* effect, int32_t index, float value) {
        // The index is passed on as the host gave it; checking its range is up to the override.
        guarded([&] { owner(effect).setParameter(index, value); });
    };
    record.getParameter = [](AEffect* effect, int32_t index) {
        return guarded([&] { return owner(effect).getParameter(index); });
    };
    record.processReplacing = [](AEffect* effect, float** inputs, float** outputs, int32_t frames) {
        // An empty or negative block ends here, which is what lets processReplacing count on at
        // least one frame.
        if (frames > 0)
            guarded([&] { owner(effect).processReplacing(inputs, outputs, frames); });
    };
    // Hosts expect both pointers, although neither the accumulating nor the 64-bit call is offered.
    record.process = [](AEffect*, float**, float**, int32_t) {};
    record.processDoubleReplacing = [](AEffect*, double**, double**, int32_t) {};
}

// Asks the host for MIDI events if the plug-in is a synth or says that it takes them. An override
// has to call this version to keep the request.
void AudioEffectX::resume() {
    if (hasFlag(kIsSynth) || canDo("receiveVstMidiEvent") == 1)
        callHost(audioMasterWantMidi, 0, 1);
}

// Sets the pointer and the flag together, so the host sees an editor exactly when dispatch has one
// to forward to.
void AudioEffectX::setEditor(AEffEditor* newEditor) {
    editor = newEditor;
    setFlag(kHasEditor, editor != nullptr);
}

const VstTimeInfo* AudioEffectX::getTimeInfo(int32_t wantedFlags) {
    // The host answers with an address in the integer result. The record stays the host's, and an
    // answer of 0 becomes null, so callers must check.
    return reinterpret_cast<const VstTimeInfo*>(callHost(audioMasterGetTime, 0, wantedFlags));
}

int32_t AudioEffectX::canHostDo(const char* capability) {
    // The callback takes a mutable pointer for every opcode, hence the cast; the text is meant for
    // reading only.
    return static_cast<int32_t>(callHost(audioMasterCanDo, 0, 0, const_cast<char*>(capability)));
}

int64_t AudioEffectX::callHost(HostOpcode opcode, int32_t index, int64_t value, void* ptr, float opt) {
    // Without a callback every service answers 0, as if the host did not support it.
    return audioMaster ? audioMaster(&record, opcode, index, value, ptr, opt) : 0;
}

int64_t AudioEffectX::dispatch(const Request& request) {
    const auto [opcode, index, value, ptr, opt] = request;
    switch (opcode) {
    case effClose:
        // Destroys the record along with the object, so neither members nor the host's pointer may
        // be used afterwards. The request is still valid because it lives in the caller.
        delete this;
        return 1;
    case effSetProgram:
        // Compared in 64 bits before the cast: with three programs, 0, 1 and 2 pass, and anything
        // else is ignored.
        if (value >= 0 && value < record.numPrograms)
            setProgram(static_cast<int32_t>(value));
        return 0;
    case effGetProgram:
        return getProgram();
    case effSetSampleRate:
        // An infinite, NaN, zero or negative rate is dropped and the previous one stays in force.
        if (std::isfinite(opt) && opt > 0.0f)
            setSampleRate(opt);
        return 0;
    case effSetBlockSize:
        if (isPositiveCount(value))
            setBlockSize(static_cast<int32_t>(value));
        return 0;
    case effMainsChanged:
        value != 0 ? resume() : suspend();
        return 0;
    case effEditGetRect:
    case effEditOpen:
    case effEditClose:
    case effEditIdle:
    case effEditKeyDown:
    case effEditKeyUp:
        return editor ? dispatchToEditor(request) : 0;
    case effIdentify:
        return kEffectIdentity;
    case effCanBeAutomated:
        return canParameterBeAutomated(index);
    case effGetPlugCategory:
        return getPlugCategory();
    case effSetSpeakerArrangement:
        // The input arrangement arrives as an address in the integer argument, the output
        // arrangement in the pointer.
        return setSpeakerArrangement(reinterpret_cast<const VstSpeakerArrangement*>(value),
                                     static_cast<const VstSpeakerArrangement*>(ptr));
    case effSetBypass:
        return setBypass(value != 0);
    case effGetVendorVersion:
        return getVendorVersion();
    case effVendorSpecific:
        // Handled here and not in dispatchWithPointer because this request is also valid with a
        // null pointer.
        return vendorSpecific(index, value, ptr, opt);
    case effGetVstVersion:
        return kVstVersion;
    case effGetTailSize:
        return getTailSize();
    case effBeginLoadBank:
        return beginLoadBank();
    case effBeginLoadProgram:
        return beginLoadProgram();
    case effGetNumMidiInputChannels:
        return getNumMidiInputChannels();
    case effGetNumMidiOutputChannels:
        return getNumMidiOutputChannels();
    default:
        // The remaining known requests all read or write through the pointer, so a null one is
        // answered with 0 before any of them runs.
        return ptr ? dispatchWithPointer(request) : 0;
    }
}

int64_t AudioEffectX::dispatchWithPointer(const Request& request) {
    const auto [opcode, index, value, ptr, opt] = request;
    char* const text = static_cast<char*>(ptr);
    switch (opcode) {
    case effSetProgramName:
        setProgramName(text);
        return 0;
    case effGetProgramName:
        getProgramName(emptied(text));
        return 0;
    case effGetParamLabel:
        getParameterLabel(index, emptied(text));
        return 0;
    case effGetParamDisplay:
        getParameterDisplay(index, emptied(text));
        return 0;
    case effGetParamName:
        getParameterName(index, emptied(text));
        return 0;
    case effGetChunk:
        // The pointer is the address of a pointer for getChunk to set. A non-zero index asks for
        // the current preset, 0 for the whole bank.
        return getChunk(static_cast<void**>(ptr), index != 0);
    case effSetChunk:
        // An empty, negative or over-long chunk is refused before setChunk sees it.
        return isPositiveCount(value) ? setChunk(ptr, static_cast<int32_t>(value), index != 0) : 0;
    case effProcessEvents:
        return processEvents(*static_cast<const VstEvents*>(ptr));
    case effGetProgramNameIndexed:
        // Unlike the texts above, this buffer is passed on without being emptied, so the override
        // decides what it holds.
        return getProgramNameIndexed(index, text);
    case effGetInputProperties:
        return getInputProperties(index, *static_cast<VstPinProperties*>(ptr));
    case effGetOutputProperties:
        return getOutputProperties(index, *static_cast<VstPinProperties*>(ptr));
    case effGetEffectName:
        return getEffectName(text);
    case effGetVendorString:
        return getVendorString(text);
    case effGetProductString:
        return getProductString(text);
    case effCanDo:
        return canDo(text);
    case effGetParameterProperties:
        return getParameterProperties(index, *static_cast<VstParameterProperties*>(ptr));
    case effShellGetNextPlugin:
        return shellGetNextPlugin(text);
    default:
        return 0;
    }
}

// Runs only with an editor set, as dispatch checks that first.
int64_t AudioEffectX::dispatchToEditor(const Request& request) {
    // A lambda, so the arguments are converted for key requests alone. The modifier bits arrive as
    // a float and are rounded: 1.9999 gives 2, where a plain cast would give 1.
    const auto key = [&] {
        return VstKeyCode{request.index, static_cast<uint8_t>(request.value),
                          static_cast<uint8_t>(std::lround(request.opt))};
    };
    switch (request.opcode) {
    case effEditGetRect:
        // The editor stores the address of its rectangle through this pointer, so a null one is
        // answered with 0 and the editor is not asked.
        return request.ptr && editor->getRect(static_cast<ERect**>(request.ptr));
    case effEditOpen:
        return editor->open(request.ptr);
    case effEditClose:
        editor->close();
        return 0;
    case effEditIdle:
        editor->idle();
        return 0;
    case effEditKeyDown:
        return editor->onKeyDown(key());
    case effEditKeyUp:
        return editor->onKeyUp(key());
    default:
        return 0;
    }
}

}  // namespace Vst2

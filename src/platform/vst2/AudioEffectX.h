#pragma once

#include "platform/vst2/AEffEditor.h"
#include "platform/vst2/Abi.h"

namespace Vst2 {

/// Owns the effect record, turns the host's opcodes into virtual operations and gives the host's services names.
/// The host's close request deletes the object. Operations are [main] unless tagged otherwise, and the pointers that
/// they receive are not null unless it says so.
class AudioEffectX {
public:
    explicit AudioEffectX(audioMasterCallback host);
    virtual ~AudioEffectX() = default;
    AudioEffectX(const AudioEffectX&) = delete;
    AudioEffectX& operator=(const AudioEffectX&) = delete;

    AEffect* getAeffect() { return &record; }

protected:
    virtual void suspend() = 0;
    virtual void resume();
    virtual void setSampleRate(float rate) { sampleRate = rate; }
    virtual void setBlockSize(int32_t frames) { blockSize = frames; }
    virtual bool setBypass(bool on) = 0;
    /// Either arrangement may be null.
    virtual bool setSpeakerArrangement(const VstSpeakerArrangement* input, const VstSpeakerArrangement* output) = 0;
    /// [audio]
    virtual int32_t processEvents(const VstEvents& events) = 0;
    /// [audio] At least one frame.
    virtual void processReplacing(float** inputs, float** outputs, int32_t frames) = 0;

    /// [any]
    virtual void setParameter(int32_t index, float value) = 0;
    /// [any]
    virtual float getParameter(int32_t index) = 0;
    // The three texts arrive empty.
    virtual void getParameterLabel(int32_t index, char* text) = 0;
    virtual void getParameterDisplay(int32_t index, char* text) = 0;
    virtual void getParameterName(int32_t index, char* text) = 0;
    virtual bool canParameterBeAutomated(int32_t index) = 0;
    virtual bool getParameterProperties(int32_t index, VstParameterProperties& properties) = 0;

    virtual int32_t getProgram() = 0;
    virtual void setProgram(int32_t program) = 0;
    virtual void setProgramName(const char* name) = 0;
    virtual void getProgramName(char* name) = 0;
    virtual bool getProgramNameIndexed(int32_t index, char* name) = 0;
    virtual int32_t getChunk(void** data, bool isPreset) = 0;
    virtual int32_t setChunk(const void* data, int32_t size, bool isPreset) = 0;
    virtual int32_t beginLoadBank() = 0;
    virtual int32_t beginLoadProgram() = 0;

    virtual bool getInputProperties(int32_t index, VstPinProperties& pin) = 0;
    virtual bool getOutputProperties(int32_t index, VstPinProperties& pin) = 0;
    virtual int32_t getNumMidiInputChannels() = 0;
    virtual int32_t getNumMidiOutputChannels() = 0;
    virtual bool getEffectName(char* name) = 0;
    virtual bool getVendorString(char* text) = 0;
    virtual bool getProductString(char* text) = 0;
    virtual int32_t getVendorVersion() = 0;
    virtual PlugCategory getPlugCategory() = 0;
    virtual int32_t shellGetNextPlugin(char* name) = 0;
    virtual int32_t canDo(const char* capability) = 0;
    /// [any] In frames; 0 leaves it to the host, 1 is none.
    virtual int64_t getTailSize() { return 0; }
    /// `pointer` may be null.
    virtual int64_t vendorSpecific(int32_t index, int64_t value, void* pointer, float opt) = 0;

    // The effect record. The host is not told of a change.
    void setUniqueID(int32_t id) { record.uniqueID = id; }
    void setNumInputs(int32_t channels) { record.numInputs = channels; }
    void setNumOutputs(int32_t channels) { record.numOutputs = channels; }
    void setNumParameters(int32_t count) { record.numParams = count; }
    void setNumPrograms(int32_t count) { record.numPrograms = count; }
    void setInitialDelay(int32_t frames) { record.initialDelay = frames; }
    void programsAreChunks(bool on) { setFlag(kProgramsAreChunks, on); }
    void isSynth(bool on) { setFlag(kIsSynth, on); }
    bool hasFlag(EffectFlag flag) const { return (record.flags & flag) != 0; }
    /// The editor is not owned; null for none.
    void setEditor(AEffEditor* newEditor);

    float getSampleRate() const { return sampleRate; }
    int32_t getBlockSize() const { return blockSize; }

    // [any] The host's services. A host answers 0 to what it does not support.
    int32_t getCurrentUniqueId() { return static_cast<int32_t>(callHost(audioMasterCurrentId)); }
    void masterIdle() { callHost(audioMasterIdle); }
    const VstTimeInfo* getTimeInfo(int32_t wantedFlags);
    bool ioChanged() { return callHost(audioMasterIOChanged) != 0; }
    bool updateDisplay() { return callHost(audioMasterUpdateDisplay) != 0; }
    bool getHostVendorString(char* text) { return callHost(audioMasterGetVendorString, 0, 0, text) != 0; }
    bool getHostProductString(char* text) { return callHost(audioMasterGetProductString, 0, 0, text) != 0; }
    int32_t getHostVendorVersion() { return static_cast<int32_t>(callHost(audioMasterGetVendorVersion)); }
    int32_t canHostDo(const char* capability);
    void beginEdit(int32_t index) { callHost(audioMasterBeginEdit, index); }
    void automate(int32_t index, float value) { callHost(audioMasterAutomate, index, 0, nullptr, value); }
    void endEdit(int32_t index) { callHost(audioMasterEndEdit, index); }

private:
    struct Request {
        int32_t opcode;
        int32_t index;
        int64_t value;
        void* ptr;
        float opt;
    };

    static AudioEffectX& owner(AEffect* effect) { return *static_cast<AudioEffectX*>(effect->object); }

    int64_t dispatch(const Request& request);
    int64_t dispatchWithPointer(const Request& request);
    int64_t dispatchToEditor(const Request& request);
    int64_t callHost(HostOpcode opcode, int32_t index = 0, int64_t value = 0, void* ptr = nullptr, float opt = 0.0f);
    void setFlag(EffectFlag flag, bool on) { record.flags = on ? record.flags | flag : record.flags & ~flag; }

    AEffect record{};
    audioMasterCallback audioMaster;
    AEffEditor* editor = nullptr;
    float sampleRate = 44100.0f;
    int32_t blockSize = 1024;
};

}  // namespace Vst2

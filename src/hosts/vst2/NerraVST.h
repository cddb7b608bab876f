#pragma once

#include "dsp/CNChannelBuffer.h"
#include "framework/NerraOS.h"
#include "framework/PluginDescriptor.h"
#include "hosts/ThreadMark.h"
#include "hosts/vst2/CNerraVST2_Editor.h"
#include "platform/vst2/AudioEffectX.h"

#include <memory>
#include <vector>

/// One VST 2.4 instance. It drives the central object for the host, and speaks to the host for the central object.
///
/// A library that describes several plug-ins is a shell: the host first gets an unconfigured container, asks it for
/// their ids, and then creates each one by its id.
class NerraVST final : public Vst2::AudioEffectX, private ParameterChangeListener, private NerraCallback {
public:
    /// Throws std::bad_alloc when the central object cannot be made.
    explicit NerraVST(Vst2::audioMasterCallback host);
    ~NerraVST() override;

private:
    int32_t choosePlugin();
    void configure();
    bool hostTakesSideChain();
    void allocateBuffers();
    const Vst2::VstTimeInfo& readTimeInfo(int32_t wantedFlags);
    TransportInfo readTransport();
    int32_t midiChannels() const { return descriptor.isInstrument() ? descriptor.midiChannels : 0; }

    // AudioEffectX: audio
    void suspend() override { central->reset(); }
    void resume() override;
    void setSampleRate(float rate) override;
    void setBlockSize(int32_t frames) override;
    bool setBypass(bool on) override;
    bool setSpeakerArrangement(const Vst2::VstSpeakerArrangement* input,
                               const Vst2::VstSpeakerArrangement* output) override;
    int32_t processEvents(const Vst2::VstEvents& events) override;
    void processReplacing(float** inputs, float** outputs, int32_t frames) override;

    // AudioEffectX: parameters, by host index
    void setParameter(int32_t index, float value) override;
    float getParameter(int32_t index) override;
    void getParameterLabel(int32_t index, char* text) override;
    void getParameterDisplay(int32_t index, char* text) override;
    void getParameterName(int32_t index, char* text) override;
    bool canParameterBeAutomated(int32_t index) override;
    bool getParameterProperties(int32_t index, Vst2::VstParameterProperties& properties) override;

    // AudioEffectX: programs and state
    int32_t getProgram() override { return central->getProgram(); }
    void setProgram(int32_t program) override { central->setProgram(program); }
    void setProgramName(const char* name) override { central->setProgramName(name); }
    void getProgramName(char* name) override { central->getProgramName({name, Vst2::kProgramNameSize}); }
    bool getProgramNameIndexed(int32_t index, char* name) override;
    int32_t getChunk(void** data, bool isPreset) override;
    int32_t setChunk(const void* data, int32_t size, bool isPreset) override;
    int32_t beginLoadBank() override { return 1; }
    int32_t beginLoadProgram() override { return 1; }

    // AudioEffectX: identity
    bool getInputProperties(int32_t index, Vst2::VstPinProperties& pin) override;
    bool getOutputProperties(int32_t index, Vst2::VstPinProperties& pin) override;
    int32_t getNumMidiInputChannels() override { return midiChannels(); }
    int32_t getNumMidiOutputChannels() override { return midiChannels(); }
    bool getEffectName(char* name) override;
    bool getVendorString(char* text) override;
    bool getProductString(char* text) override;
    int32_t getVendorVersion() override { return descriptor.versionNumber; }
    Vst2::PlugCategory getPlugCategory() override { return hasFlag(Vst2::kIsSynth) ? Vst2::kPlugCategSynth : category; }
    int32_t shellGetNextPlugin(char* name) override;
    int32_t canDo(const char* capability) override;
    /// The format knows no endless tail: that is the largest count that it has room for.
    int64_t getTailSize() override;
    int64_t vendorSpecific(int32_t index, int64_t value, void* pointer, float opt) override;

    // ParameterChangeListener
    void parameterChanged(ParameterProperty* parameter) override;

    // NerraCallback. Where AudioEffectX has the same name, it is the host's service that this one uses.
    void requestIdle() override { masterIdle(); }
    bool getHostVendorString(std::span<char> out) override;
    bool getHostProductString(std::span<char> out) override;
    int getHostVendorVersion() override { return AudioEffectX::getHostVendorVersion(); }
    bool updateDisplay() override { return AudioEffectX::updateDisplay(); }
    bool ioChanged() override { return AudioEffectX::ioChanged(); }
    bool setInputChannelCount(int channels) override;
    bool setOutputChannelCount(int channels) override;
    bool setLatency(int samples) override;
    bool beginEdit(int hostIndex) override;
    bool endEdit(int hostIndex) override;
    void performEdit(int hostIndex, float normalized) override;
    float getHostTempo() override { return static_cast<float>(readTimeInfo(Vst2::kVstTempoValid).tempo); }
    HostInterface getInterfaceType() override { return HostInterface::VST2; }
    void parametersChanged() override;

    PluginDescriptorList descriptors;
    PluginDescriptor descriptor;
    Vst2::PlugCategory category = Vst2::kPlugCategShell;
    int shellIndex = 0;

    // The echo guard: a host's change is not reported back, and the host's echo of a report is not applied.
    Nerra::ThreadMark applyingHostChange;
    Nerra::ThreadMark reportingEdit;

    // The audio thread's. The host's channels are copied, so it makes no difference which of them share memory.
    std::vector<MidiEvent> midiEvents;
    int inputChannels = 2;
    int outputChannels = 2;
    Nerra::CNChannelBuffer inputBuffer;
    Nerra::CNChannelBuffer outputBuffer;

    std::unique_ptr<NerraOS> central;
    std::unique_ptr<CNerraVST2_Editor> editorWrapper;
};

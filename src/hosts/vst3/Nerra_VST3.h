#pragma once

#include "framework/NerraOS.h"
#include "framework/PluginDescriptor.h"
#include "hosts/vst3/BusMapper.h"
#include "hosts/vst3/NerraVST3Parameter.h"
#include "platform/vst3/SingleComponentEffect.h"

class Nerra_VST3_EditorView;

/// One VST 3 instance, processor and controller at once. It drives the central object for the host, and speaks to the
/// host for the central object. A framework parameter's tag is its host index. Operations are [main] unless tagged.
class Nerra_VST3 final : public Vst3::SingleComponentEffect, private NerraCallback {
public:
    using Result = Vst3::Result;

    explicit Nerra_VST3(const PluginDescriptor& plugin);

    // The two may alternate: each round has a central object of its own.
    Result initialize(Vst3::FUnknown* context) override;
    Result terminate() override;

    // Audio
    Result setupProcessing(const Vst3::ProcessSetup* setup) override;
    Result setActive(Vst3::Bool on) override;
    /// [any] Only notes whether blocks are to come: `setActive` has prepared everything.
    Result setProcessing(Vst3::Bool on) override;
    uint32_t getLatencySamples() override { return static_cast<uint32_t>(latency.load()); }
    /// Follows the settings. A host asks again when it starts processing; it is not told of each change, because
    /// `kLatencyChanged` would make it stop and restart the processing, and so cut off what is sounding.
    uint32_t getTailSamples() override;
    /// [audio]
    Result process(Vst3::ProcessData* data) override;
    /// Mono or stereo on each bus; anything else is refused, so that the host falls back.
    Result setBusArrangements(const Vst3::SpeakerArrangement* inputs, int32_t inputCount,
                              const Vst3::SpeakerArrangement* outputs, int32_t outputCount) override;

    // State: one format for the component and the controller
    Result getState(Vst3::IBStream* stream) override;
    Result setState(Vst3::IBStream* stream) override;
    Result setComponentState(Vst3::IBStream* stream) override { return setState(stream); }

    /// Changes what is shown. While the host processes, the sound follows only what arrives through `process`;
    /// otherwise the framework parameter takes the value at once, so that the editor shows it.
    Result setParamNormalized(Vst3::ParamId tag, double value) override;
    Result getMidiControllerAssignment(int32_t bus, int16_t channel, int16_t controller, Vst3::ParamId* tag) override;

    // Editor. All views share the one editor object, so attaching a view takes the editor away from any other.
    Vst3::IPlugView* createView(const char* name) override;
    bool attachEditor(const Nerra_VST3_EditorView& view, void* parentWindow);
    void detachEditor(const Nerra_VST3_EditorView& view);
    /// Null unless the editor is open in this view.
    IPluginEditor* editorIn(const Nerra_VST3_EditorView& view) const;

    // Units and programs: one root unit with one list
    int32_t getUnitCount() override { return 1; }
    Result getUnitInfo(int32_t index, Vst3::UnitInfo* info) override;
    int32_t getSelectedUnit() override { return selectedUnit; }
    Result selectUnit(int32_t unitId) override;
    int32_t getProgramListCount() override { return descriptor.programs >= 2 ? 1 : 0; }
    Result getProgramListInfo(int32_t index, Vst3::ProgramListInfo* info) override;
    Result getProgramName(int32_t listId, int32_t program, Vst3::String128 name) override;
    Result getProgramInfo(int32_t listId, int32_t program, const char* attribute, Vst3::String128 value) override;
    Result hasProgramPitchNames(int32_t, int32_t) override { return Vst3::kResultFalse; }
    Result getProgramPitchName(int32_t, int32_t, int16_t, Vst3::String128) override { return Vst3::kResultFalse; }
    Result getUnitByBus(Vst3::MediaType, Vst3::BusDirection, int32_t, int32_t, int32_t*) override {
        return Vst3::kResultFalse;
    }
    Result setUnitProgramData(int32_t, int32_t, Vst3::IBStream*) override { return Vst3::kResultFalse; }
    Result programDataSupported(int32_t) override { return Vst3::kResultTrue; }
    Result getProgramData(int32_t, int32_t, Vst3::IBStream*) override { return Vst3::kResultFalse; }
    Result setProgramData(int32_t, int32_t, Vst3::IBStream*) override { return Vst3::kResultFalse; }

private:
    static constexpr Vst3::ParamId kProgramTag = 'Plst';  // also the id of the program list
    static constexpr Vst3::ParamId kOwnBypassTag = 'MByp';
    /// A host that processes calls `process` at least once in so many blocks, and in so long, or it has paused.
    static constexpr double kPausedAfterBlocks = 4.0;
    static constexpr int64_t kPausedAfterNanoseconds = 500'000'000;

    ~Nerra_VST3() override { terminate(); }

    void declareBuses();
    void declareParameters();
    void declareMidiProxies();
    /// [any] Null unless the tag is that of a framework parameter.
    NerraVST3Parameter* findMirror(Vst3::ParamId tag) const;
    Result changeProgram(double value);
    /// [main] Whether `process` is to bring the host's changes: the host has started it and has not paused.
    bool hostIsProcessing() const;
    void suspendOrResume(bool on);
    IPluginEditor* editor() const { return central ? central->getEditor() : nullptr; }
    void closeEditor();

    // [audio] The steps of `process`
    void takeParameterChanges(Vst3::IParameterChanges& changes);
    void takeParameterChange(Vst3::ParamId tag, double value, int32_t offset);
    void deliverMidi(Vst3::IEventList* events);
    void processSubBlocks(AudioBlock& block, double sampleRate);
    Result processBlock(Vst3::ProcessData& data);

    // NerraCallback
    bool updateDisplay() override;
    bool ioChanged() override;
    bool setLatency(int samples) override;
    bool beginEdit(int hostIndex) override;
    bool endEdit(int hostIndex) override;
    void performEdit(int hostIndex, float normalized) override;
    float getHostTempo() override { return hostTempo.load(std::memory_order_relaxed); }
    HostInterface getInterfaceType() override { return HostInterface::VST3; }
    void parametersChanged() override;

    const PluginDescriptor descriptor;
    std::vector<NerraVST3Parameter*> mirrors;  // by host index; the base class owns them
    const Nerra_VST3_EditorView* attachedView = nullptr;
    int32_t selectedUnit = Vst3::kRootUnitId;
    std::atomic<int> latency{0};
    std::atomic<float> hostTempo{kUnknownTempo};
    std::atomic<bool> processing{false};      // between setActive or setProcessing on and either off
    std::atomic<int64_t> lastProcessCall{0};  // steady clock, in ns; starting counts as one

    // The audio thread's
    std::vector<MidiEvent> midiEvents;
    Nerra::BusMapper busMapper;

    std::unique_ptr<NerraOS> central;  // null after `terminate`
};

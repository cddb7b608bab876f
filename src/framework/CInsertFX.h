#pragma once

#include "CORE/CriticalSection.h"
#include "dsp/StereoBuffer.h"
#include "framework/CPropertyManager.h"
#include "framework/IIDConverter.h"
#include "framework/PendingChanges.h"
#include "framework/TailCounter.h"
#include "framework/TransportInfo.h"

#include <string>

class IEffectEditor;

/// The constant facts about an effect.
struct EffectDescription {
    const char* name = "GenericFX";
    std::span<const ParameterDefinition> parameters = {};
    int tailLength = 44100;  ///< silent frames after which the tail is over
    bool startsWithDefaultPreset = true;
    bool hasFactoryPresets = true;
};

/// The base of every effect processor.
///
/// An effect passes its description to this constructor, ends its own with `finishConstruction`, and overrides
/// `render`, `applyParameter` and `onReset`. These three never run at the same time: a parameter change or a reset
/// from any thread is left pending until the start of the next block. So the signal path needs no atomics and no
/// locks, except for what the editor reads.
class CInsertFX : public ParameterChangeListener {
public:
    explicit CInsertFX(const EffectDescription& effectDescription = {});

    const char* getName() const { return description.name; }

    // Audio

    /// [audio] `in` is scratch memory that the effect may overwrite; the pairs do not overlap.
    void process(StereoBuffer& in, StereoBuffer& out, const TransportInfo* transport, int frames) {
        processSideChain(in, in, out, transport, frames);
    }
    void processSideChain(StereoBuffer& in, StereoBuffer& sideChain, StereoBuffer& out, const TransportInfo* transport,
                          int frames);

    /// [main] These may not overlap `process`.
    void setSampleRate(float rate);
    void setBlockSize(int frames);
    virtual int getLatency() const { return 0; }

    /// [any] For how many frames at the host's rate the output can go on sounding after the input has fallen silent, at
    /// the settings, tempo and rate of this moment: beyond the latency, and infinite where feedback never lets go.
    /// Being worked out from the parameters, it follows every change of them.
    virtual double getTailFrames() const { return 0.0; }

    /// [any]
    float getSampleRate() const { return sampleRate; }
    int getBlockSize() const { return blockSize; }

    /// [any] Has `onReset` run at the start of the next block.
    void reset() { pending.postReset(); }

    /// [audio] Carries out the pending changes and reset now. `process` begins with this.
    void applyPendingChanges();

    /// [any] Switching it on resets the effect.
    virtual void setBypass(bool on);
    virtual bool isBypassed() const { return bypassed; }

    /// [audio]
    virtual void setTempo(float bpm) { tempo = bpm; }
    virtual bool isTailActive() const { return false; }
    virtual void endTail() { tail.end(); }
    virtual void onNoteEvent() {}

    /// [any]
    float getTempo() const { return tempo; }

    // Parameters. [any] The lookups answer null for what does not exist.

    /// Of the effect's own table; the manager holds the framework's five as well.
    int getParameterCount() const { return static_cast<int>(description.parameters.size()); }
    ParameterProperty* getParameter(int index) const { return propertyManager.getParameter(index); }
    const ParameterDefinition* getParameterDefinition(uint32_t id) const;
    float* getModulationAmount(int index);
    CPropertyManager* getPropertyManager() { return &propertyManager; }
    const CPropertyManager* getPropertyManager() const { return &propertyManager; }

    void parameterChanged(ParameterProperty* parameter) final { onParameterChanged(parameter); }

    /// [main] Numbers the parameters' ids and names, and notifies their listeners.
    void setPadAndSlot(int pad, int slot);

    // State and presets. [any but audio]

    /// For the host and for preset files. One thread at a time gets into the virtual operations below.
    Core::Bytes saveState();
    /// A state is taken whole or not at all: one that `acceptsStateData` refuses changes nothing, and gives false.
    bool loadState(Core::ByteSpan data);

    /// As `loadState`, but the plug-in's gains and limiter stay as they are.
    void loadPreset(Core::ByteSpan data);

    virtual Core::Bytes getStateData();

    /// What the data lacks falls back to its default. Ends with a reset.
    virtual void setStateData(Core::ByteSpan data);

    /// Whether `setStateData` reads the data as a state, rather than falling back to the defaults for want of one.
    virtual bool acceptsStateData(Core::ByteSpan data) const;

    /// Without such a file, every parameter goes to its default.
    virtual void loadDefaultPreset();

    /// Mark a state as a preset's.
    void beginStateLoad() { stateLoading = true; }
    void endStateLoad() { stateLoading = false; }

    const char* getDefaultPresetName() const { return "Default Preset"; }
    bool hasFactoryPresets() const { return description.hasFactoryPresets; }

    /// The editor view keeps the name: without one it is empty.
    std::string getCurrentPresetName();
    void setCurrentPresetName(const char* name);

    /// Null for a bare processor; see EffectFactory.h.
    virtual IEffectEditor* getEditor() { return nullptr; }

protected:
    /// One block, as `render` gets it.
    struct Block {
        StereoBuffer& in;
        StereoBuffer& sideChain;  ///< the input itself unless the deliverable has a side-chain
        StereoBuffer& out;
        const TransportInfo& transport;
        int frames;  ///< from 1 to the block size
    };

    /// The last step of an effect's constructor: hands it every parameter, then loads the default preset.
    void finishConstruction();

    /// [audio] The signal path.
    virtual void render(const Block& /*block*/) {}

    /// [audio] Takes its place while `isBypassed`.
    virtual void renderBypassed(const Block& block) { block.out.copyChannelsFrom(block.in, block.frames); }

    /// [audio] Takes a parameter's plain value into the signal path.
    virtual void applyParameter(uint32_t /*id*/, float /*value*/) {}

    /// [audio] Forgets the signal so far.
    virtual void onReset() {}

    /// [main] The getter answers the new value already; audio is stopped, so these may allocate.
    virtual void onSampleRateChanged() {}
    virtual void onBlockSizeChanged() {}

    /// [any] Runs at once on the thread that set the parameter, and posts its modulated value to `applyParameter`.
    /// Override it only for what cannot wait for audio, such as parameters that move each other.
    virtual void onParameterChanged(ParameterProperty* parameter);

    /// [any] Has `applyParameter` run at the start of the next block.
    void postParameter(uint32_t id, float value) { pending.post(id, value); }

    /// [audio] Calls `setTempo` when the host's tempo is new and usable; otherwise the last usable one stays.
    void followTempo(const TransportInfo& transport);

    /// What `setStateData` reads ids through. Override it to understand the ids of an older layout.
    virtual std::unique_ptr<IIDConverter> createIdConverter() const;

    /// [any] Whether a preset file is being loaded, as opposed to a host's state.
    bool isLoadingPreset() const { return stateLoading; }

    int getPadIndex() const { return padIndex; }
    int getFxSlot() const { return fxSlot; }

    TailCounter tail;

private:
    const EffectDescription description;
    CPropertyManager propertyManager;
    std::vector<float> modulationAmounts;
    PendingChanges pending;
    Core::CriticalSection stateLock;  // never taken by the audio thread

    std::atomic<float> sampleRate{44100.0f};
    std::atomic<int> blockSize{512};
    std::atomic<float> tempo{120.0f};
    std::atomic<bool> bypassed{false};
    std::atomic<bool> stateLoading{false};
    int padIndex = 0;
    int fxSlot = 0;
};

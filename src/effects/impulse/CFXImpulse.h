#pragma once

#include "dsp/FixedRateAdapter.h"
#include "effects/impulse/CImpulseEngine.h"
#include "effects/impulse/CImpulseLoader.h"
#include "effects/impulse/IImpulseDisplay.h"
#include "effects/impulse/IImpulseEditorInterface.h"
#include "framework/CInsertFX.h"

/// The processor of YOX Impulse: the convolution engine between converters to its 44100 Hz and back, and a gate that
/// rests the engine while there is nothing to hear.
class CFXImpulse : public CInsertFX, public IImpulseEditorInterface {
public:
    CFXImpulse();

    /// At rates other than 44100 Hz, the converters'.
    int getLatency() const override { return hasBuffers ? adapter.getDelayFrames() : 0; }
    /// The pre-delay and the rendered impulse, at the host's rate.
    double getTailFrames() const override;
    bool isTailActive() const override { return tail.isActive() || response.isActive(); }
    void endTail() override;

    /// A store of two records: the engine's container and the parameters.
    Core::Bytes getStateData() override;
    /// Takes a bare container too, as older projects have it.
    void setStateData(Core::ByteSpan data) override;
    /// Each record that a store holds must be readable, and at least one there; a container must hold an impulse that
    /// the engine takes.
    bool acceptsStateData(Core::ByteSpan data) const override;
    void loadDefaultPreset() override;

    /// [gui] Returns at once; the editor shows the outcome on an idle tick when the load has ended.
    void loadImpulseFile(const std::string& path) override;
    /// [gui] Hands the display what the last load that ended has left, once. True while a load still runs.
    bool showLoadOutcomeOn(IImpulseDisplay& display);
    /// [any] Whether a load waits or runs.
    bool isLoading() const { return loader.isBusy(); }
    /// [gui] For tests: waits until no load runs, and has the editor show its outcome at once.
    void waitForLoad();
    void impulseParameterChanged(uint32_t id) override;

    /// [any but audio] Hands over the impulse and its name, unless nothing has been loaded or rendered yet.
    void showImpulseOn(IImpulseDisplay& display);

    /// [any] "High Performance Mode". Setting it also stores it for all instances to come.
    bool isThreaded() const { return engine.isThreaded(); }
    void setThreaded(bool on);

private:
    static void formatEnvelopeTime(ParameterProperty* parameter, float value, std::span<char> text, bool withUnit,
                                   void* processor);

    void render(const Block& block) override;
    void onReset() override;
    void onSampleRateChanged() override;
    void onBlockSizeChanged() override;
    void onParameterChanged(ParameterProperty* parameter) override;

    void runGatedEngine(StereoBuffer& in, StereoBuffer& out, int frames);
    void takeParametersFromEngine();
    /// False when that failed.
    bool renderIfOutdated();
    void updateEditor(bool hasFailed);

    CImpulseEngine engine;
    TailCounter response{0};  ///< counts the engine's frames since the input fell silent

    FixedRateAdapter adapter;
    bool hasBuffers = false;

    Core::CriticalSection displayLock;  ///< of two updates at once, the editor gets the later impulse last
    std::atomic<bool> hasImpulseToShow{false};
    std::atomic<CImpulseEngine::LoadOutcome> loadOutcome{CImpulseEngine::LoadOutcome::kUnchanged};

    CImpulseLoader loader;  ///< last, so that its thread ends before anything that it reaches goes
};

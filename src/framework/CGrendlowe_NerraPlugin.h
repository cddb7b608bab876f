#pragma once

#include "dsp/GainRamp.h"
#include "framework/CInsertFX.h"
#include "framework/Deliverable.h"
#include "framework/FXLimiter.h"
#include "framework/LatencyDelay.h"
#include "framework/NerraOS.h"

#include <array>

/// The object that every host wrapper drives: an effect inside the chain that all plug-ins share.
///
///     input gain > effect > output limiter, or a delay of its length > output gain
///
/// Bypassed, the input only passes through delays that add up to the same latency.
class CGrendlowe_NerraPlugin final : public NerraOS {
public:
    /// The numeric ids of the five parameters that follow the effect's own.
    enum ParameterId : uint32_t {
        kInputGain = Core::fourCC("IGN"),
        kOutputGain = Core::fourCC("OGN"),
        kLimiterEnable = Core::fourCC("LMTR"),
        kLimiterRelease = Core::fourCC("LRLS"),
        kBypass = Core::fourCC("byps"),
    };

    /// Left and right peak magnitudes.
    using Levels = std::array<float, 2>;

    /// The callback may be null. Throws std::bad_alloc when there is no memory for the effect.
    CGrendlowe_NerraPlugin(NerraCallback* hostCallback, const Deliverable& identity);
    ~CGrendlowe_NerraPlugin() override;

    void process(AudioBlock& block) override;
    void setSampleRate(float rate) override;
    /// Prepares at most kMostPreparedFrames; `process` plays longer blocks in pieces of what was prepared.
    void setBlockSize(int announced) override;
    int64_t getTailFrames() const override;

    /// [any] Both take effect at the start of the next block.
    void reset() override;
    void setBypass(bool on) override;

    int getParameterCount() const override { return parameters.getParameterCount(); }
    int getHostParameterCount() const override { return parameters.getHostParameterCount(); }
    ParameterProperty* getParameter(int index) const override { return parameters.getParameter(index); }
    ParameterProperty* getHostParameter(int index) const override { return parameters.getHostParameter(index); }
    ParameterProperty* findParameterById(uint32_t id) const override { return parameters.findParameterById(id); }
    ParameterProperty* findParameterByIdString(const char* id) const override;
    int getParameterIndex(const ParameterProperty* parameter) const override;
    void parameterChanged(ParameterProperty* parameter) override;

    int getChunk(void** data) override;
    bool setChunk(const void* data, int size) override;

    CInsertFX& getEffect() const { return *effect; }
    IEffectEditor* getEffectEditor() const { return effect->getEditor(); }
    const char* getEffectName() const { return effect->getName(); }
    const Deliverable& getDeliverable() const { return deliverable; }
    bool hasOutputLimiterStage() const { return deliverable.hasOutputLimiterStage; }

    /// [audio] The peaks since the last call. While bypassed both answer the input's: ask for the output's last.
    Levels getInputLevels();
    Levels getOutputLevels();

    /// [audio] The limiter's gain factor; 1 while it is off.
    float getGainReduction() const { return limiterOff ? 1.0f : limiter.getCurrentGain(); }

private:
    void applyPendingChanges();
    void applyParameter(uint32_t id, float value);
    void resetChain();
    void updateLatency();
    void processSlice(const AudioBlock& block, int start, int frames);
    void processBypassed(StereoBuffer& out, int frames);
    void processActive(StereoBuffer& out, const TransportInfo& transport, int frames);
    void limit(StereoBuffer& audio, int frames);

    const Deliverable deliverable;
    const std::unique_ptr<CInsertFX> effect;
    CPropertyManager& parameters;
    PendingChanges pending;

    Core::CriticalSection chunkLock;
    Core::Bytes lastChunk;

    // The audio thread's own
    StereoBuffer scratch;
    StereoBuffer sideChain;
    GainRamp inputGain;
    GainRamp outputGain;
    FXLimiter limiter;
    bool limiterOff = false;
    LatencyDelay latencyDelay;        // stands in for the limiter
    LatencyDelay effectLatencyDelay;  // stands in for the effect
    Levels bypassPeaks{};
};

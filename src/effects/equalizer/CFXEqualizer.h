#pragma once

#include "effects/equalizer/CFXEQ_Band.h"
#include "framework/CInsertFX.h"

#include <array>

/// The processor of YOX Equalizer: four biquads in series. It is bypassed by way of its band switches, and hands its
/// output to the analyser while that is shown.
class CFXEqualizer : public CInsertFX {
public:
    static constexpr size_t kAnalysisFrames = 1024;

    class AnalysisListener {
    public:
        /// [audio] `getAnalysisBuffer` is full. Must not wait or allocate.
        virtual void onAnalysisBlock() = 0;

    protected:
        ~AnalysisListener() = default;
    };

    CFXEqualizer();

    /// [any] Null stops the feed, but a call may still be under way: a listener lives for as long as audio runs.
    void setAnalysisListener(AnalysisListener* listener) { analysisListener = listener; }

    /// [audio] The mean of the two output channels.
    std::span<const float> getAnalysisBuffer() const { return analysisBuffer; }

    /// See CInsertFX.
    double getTailFrames() const override;
    bool isTailActive() const override { return tail.isActive(); }

    /// [any] Switches all bands off, and afterwards back to what they were.
    void setBypass(bool on) override;

    /// [any] True whenever no band is on, be it through `setBypass` or by the user's hand.
    bool isBypassed() const override;

    /// A state holds the band switches as they stand outside bypass.
    Core::Bytes getStateData() override;
    void setStateData(Core::ByteSpan data) override;
    void loadDefaultPreset() override;

private:
    using Switches = std::array<bool, Eq::kBandCount>;
    class LoadScope;

    void render(const Block& block) override;
    void renderBypassed(const Block& block) override;
    void applyParameter(uint32_t id, float value) override;
    void onReset() override;
    void onSampleRateChanged() override;
    void feedAnalyser(const StereoBuffer& audio, int frames);

    ParameterProperty& switchOf(int band) const { return *getParameter(Eq::parameterOf(band, Eq::kEnable)); }
    Switches getSwitches() const;
    void setSwitches(const Switches& switches);
    void rememberAndSwitchOff();

    std::array<CFXEQ_Band, Eq::kBandCount> bands;

    std::array<float, kAnalysisFrames> analysisBuffer{};
    size_t analysisIndex = 0;
    std::atomic<AnalysisListener*> analysisListener{nullptr};

    Core::CriticalSection bypassLock;  ///< for the next two; never held while a state is packed or parsed
    Switches rememberedEnable{true, true, true, true};
    int loadsInProgress = 0;
};

#pragma once

#include "effects/distortion/BandSwitches.h"
#include "effects/distortion/CMultibandSplitter.h"
#include "effects/distortion/RationalShaper.h"
#include "framework/CInsertFX.h"

/// The processor of YOX MB Distortion: three bands, each with a soft clipper and a gain, mixed with their clean sum.
///
/// Each split frequency bounds the range of the other, so that the upper stays at least 1.4 times the lower.
class CFXMBDistortion : public CInsertFX {
public:
    /// The rows of the parameter table.
    enum Parameter : uint32_t {
        kLowerSplit,
        kUpperSplit,
        kLevelLow,
        kGainLow,
        kLevelMid,
        kGainMid,
        kLevelHigh,
        kGainHigh,
        kMix,
        kMuteLow,
        kMuteMid,
        kMuteHigh,
        kSoloLow,
        kSoloMid,
        kSoloHigh,
    };

    static constexpr int kBandCount = CMultibandSplitter::kBandCount;

    CFXMBDistortion();

    /// See CInsertFX.
    double getTailFrames() const override;
    bool isTailActive() const override { return tail.isActive(); }

    /// Both take the splits, mutes and solos as they are stored, and only then tie the splits together again.
    void setStateData(Core::ByteSpan data) override;
    void loadDefaultPreset() override;

private:
    class LoadScope;

    /// A value that follows its target sample by sample.
    struct Glide {
        float current = 0.0f;
        float target = 0.0f;

        /// False once it has come to rest.
        bool step();
    };

    struct Band {
        RationalShaper shaper;
        float dryWeight = 1.0f;
        float wetWeight = 0.0f;  ///< with the make-up gain
        float onGain = 1.0f;
        Glide gain{1.0f};

        void setLevel(float level);
        StereoFrame process(StereoFrame in) const;
    };

    void render(const Block& block) override;
    /// [audio] Shapes and mixes the bands of one frame.
    void writeFrame(const Block& block, int frame, const CMultibandSplitter::Bands& split) const;
    void applyParameter(uint32_t id, float value) override;
    void onReset() override;
    void onSampleRateChanged() override { crossover.setSampleRate(getSampleRate()); }
    void onParameterChanged(ParameterProperty* parameter) override;

    /// [audio] False once all have come to rest.
    bool stepGlides();
    bool stepSplit(Glide& split, CMultibandSplitter::Split which);

    /// [any]
    void boundUpperSplit();
    void boundLowerSplit();
    void onSwitchChanged(uint32_t id, bool on);
    void publishSwitches();

    CMultibandSplitter crossover;
    std::array<Band, kBandCount> bands;
    Glide lowerSplit;
    Glide upperSplit;
    Glide mix{0.3f};

    std::atomic<BandSwitches> switches;
    std::atomic<int> loadsUnderWay{0};
};

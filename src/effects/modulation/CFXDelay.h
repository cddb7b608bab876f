#pragma once

#include "effects/modulation/libFXDelay.h"
#include "framework/CInsertFX.h"

/// The processor of YOX Delay: parameters and host tempo for the delay engine.
class CFXDelay : public CInsertFX {
public:
    /// The rows of the parameter table.
    using Parameter = libFX::libFXDelay::Parameter;

    static constexpr std::array kDivisionNames{"1/32",  "1/16",  "1/8",  "1/4",  "1/2",  "1/1",
                                               "1/32D", "1/16D", "1/8D", "1/4D", "1/2D", "1/1D",
                                               "1/32T", "1/16T", "1/8T", "1/4T", "1/2T", "1/1T"};

    CFXDelay();

    /// What the division stands for in the Pattern mode.
    static constexpr std::span<const char* const> getPatternNames() { return kPatternNames; }

    /// A negative or non-finite tempo is ignored.
    void setTempo(float bpm) override;
    void setBypass(bool on) override;
    double getTailFrames() const override;
    bool isTailActive() const override { return !isBypassed() && engine.isLineActive(); }
    void endTail() override;

private:
    static constexpr std::array<const char*, DSP::DELAY::CMultimodeDelay::kPatternCount> kPatternNames{
        "1-3", "2-3", "2-5", "3-4", "3-5", "3-6", "4-5", "7-8", "2-2+1ms", "3-3+1ms", "4-4+1ms", "5-5+1ms"};

    void render(const Block& block) override;
    void applyParameter(uint32_t id, float value) override { engine.setParameter(static_cast<int>(id), value); }
    void onReset() override { engine.reset(); }
    void onSampleRateChanged() override;
    void onBlockSizeChanged() override { engine.setMaxBlockSize(getBlockSize()); }
    void onParameterChanged(ParameterProperty* parameter) override;

    libFX::libFXDelay engine;
};

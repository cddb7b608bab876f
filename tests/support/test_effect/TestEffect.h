#pragma once

#include "framework/CInsertFX.h"
#include "framework/LatencyDelay.h"

/// A gain and a delay that it reports as its latency. With its defaults it passes audio through.
class TestEffect : public CInsertFX {
public:
    enum Parameter : uint32_t {
        kGain,    ///< linear, 0..4
        kSource,  ///< hidden from hosts: 0 plays the input, 1 the side-chain
        kTone,    ///< 20..20000 Hz with a skew; not heard
    };

    explicit TestEffect(float latencyInMs = 0.0f);

    int getLatency() const override { return delay.getLength(); }

    int resetCount = 0;

private:
    void render(const Block& block) override;
    void applyParameter(uint32_t id, float value) override;
    void onReset() override { ++resetCount; }
    void onSampleRateChanged() override;

    const float latencyMs;
    LatencyDelay delay{0};
    float gain = 0.0f;
    bool playsSideChain = false;
};

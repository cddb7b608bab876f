/*
 * Runs the shared limiter as an insert effect with the release time as its one parameter.
 */
#include "effects/dynamics/CFXLimiter.h"

#include "framework/ParameterText.h"

namespace {

constexpr ParameterDefinition kParameters[] = {{
    .idFormat = "#FX#kPad%iFX%iLimiterRelease",
    .longName = "Limiter Release",
    .shortName = "LimterRelease",
    .minValue = 0.9f,
    .maxValue = 1000,
    .initialValue = 90,
    .defaultValue = 90,
    .skew = 10,
    .displayType = DisplayType::Milliseconds,
    .numericId = CFXLimiter::kRelease,
    .displayCallback = formatReleaseTime,
}};

}  // namespace

CFXLimiter::CFXLimiter() : CInsertFX({.name = "Limiter", .parameters = kParameters, .startsWithDefaultPreset = false}) {
    // Fixed here once, as no parameter changes the look-ahead.
    limiter.setLookAhead(FXLimiter::kOutputStageLookAheadMs);
    finishConstruction();
}

void CFXLimiter::render(const Block& block) {
    // The limiter works in place, so the output must hold the input before it runs. The input
    // buffers stay as they were.
    block.out.copyChannelsFrom(block.in, block.frames);
    limiter.process(block.out.left, block.out.right, block.frames);
}

void CFXLimiter::applyParameter(uint32_t id, float value) {
    if (id == kRelease)
        limiter.setParameter(FXLimiter::kReleaseTime, value);
}

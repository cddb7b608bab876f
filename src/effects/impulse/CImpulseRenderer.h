#pragma once

#include "effects/impulse/DecodedSamples.h"

/// What turns the impulse of a file into the one that is heard.
struct RenderParameters {
    float pitchFactor = 1.0f;  ///< raw frames per rendered frame
    float startLevel = 0.0f;
    float attackTime = 0.0f;  ///< share of the whole length
    float attackLevel = 0.0f;
    float attackCurve = 0.0f;
    float releaseTime = 0.0f;  ///< share of what the attack leaves
    float releaseLevel = 0.0f;
    float releaseCurve = 0.0f;

    bool operator==(const RenderParameters&) const = default;
};

/// Resamples an impulse to change its pitch, and shapes it with an envelope: attack, release, then a steady level.
class CImpulseRenderer {
public:
    /// The samples must last until the rendering is done.
    void init(StereoSpan raw, const RenderParameters& parameters);

    int outputLength() const { return static_cast<int>(source.frames() / rate); }

    /// The next n frames.
    void render(float* outLeft, float* outRight, int n);

private:
    float nextGain();

    StereoSpan source;
    RenderParameters envelope;
    float attackIncrement = 1.0f;
    float releaseIncrement = 1.0f;
    float phase = 0.0f;  ///< 0 to 1 is the attack, 1 to 2 the release
    double rate = 1.0;
    double position = 0.0;
};

/*
 * Moves a read position through the source by `rate` raw frames per output frame, interpolates
 * between two neighbours and multiplies by the envelope. `init` must come first; `render` then
 * carries position and phase from call to call, so an impulse can be rendered in pieces.
 */
#include "effects/impulse/CImpulseRenderer.h"

#include "dsp/CurveShape.h"

namespace {

float levelBetween(float from, float to, float curvature, float share) {
    return from + (to - from) * shapeCurve(curvature, share);
}

}  // namespace

void CImpulseRenderer::init(StereoSpan raw, const RenderParameters& parameters) {
    source = raw;
    envelope = parameters;
    rate = parameters.pitchFactor;
    position = 0.0;

    // With 1000 raw frames, an attackTime of 0.1 and a rate of 2, the attack spans 100 raw frames
    // in steps of 0.02, which makes 50 output frames; releaseTime is a share of the other 900.
    const double attackFrames = static_cast<float>(raw.frames()) * parameters.attackTime;
    const double releaseFrames = (raw.frames() - attackFrames) * parameters.releaseTime;
    phase = attackFrames > 0.0 ? 0.0f : 1.0f;
    // An attack lasts a frame at least: a larger step would leap over the release.
    attackIncrement = attackFrames > rate ? static_cast<float>(rate / attackFrames) : 1.0f;
    releaseIncrement = releaseFrames > 1.0 ? static_cast<float>(rate / releaseFrames) : 1.0f;
}

void CImpulseRenderer::render(float* outLeft, float* outRight, int n) {
    for (int out = 0; out < n; ++out, position += rate) {
        const auto i = static_cast<std::size_t>(position);
        // Interpolation needs a right neighbour, so the output is silent from the last raw frame
        // on.
        if (i + 1 >= source.left.size()) {
            outLeft[out] = outRight[out] = 0.0f;
            continue;
        }
        const double fraction = position - static_cast<double>(i);
        const double gain = nextGain();
        const auto sampleOf = [&](std::span<const float> raw) {
            return static_cast<float>((raw[i] + (double{raw[i + 1]} - raw[i]) * fraction) * gain);
        };
        outLeft[out] = sampleOf(source.left);
        outRight[out] = sampleOf(source.right);
    }
}

float CImpulseRenderer::nextGain() {
    const float now = phase;
    if (now < 1.0f) {
        phase += attackIncrement;
        return levelBetween(envelope.startLevel, envelope.attackLevel, envelope.attackCurve, now);
    }
    if (now < 2.0f) {
        phase += releaseIncrement;
        return levelBetween(envelope.attackLevel, envelope.releaseLevel, envelope.releaseCurve, now - 1.0f);
    }
    return envelope.releaseLevel;
}

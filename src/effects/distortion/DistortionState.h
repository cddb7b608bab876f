#pragma once

#include "dsp/StereoBuffer.h"

/// The settings and the filter memory that the three distortion algorithms share.
struct DistortionState {
    struct Channel {
        float pre = 0.0f;   ///< the lows that the tone filter takes off the input
        float post = 0.0f;  ///< the output of the clip filter
    };

    float level = 0.0f;     ///< 0..1
    float symmetry = 0.0f;  ///< -1..1: away from 0, one half of the wave is favoured
    float gain = 1.0f;      ///< linear
    float mix = 1.0f;
    float toneCoefficient = 0.0f;
    float clipCoefficient = 1.0f;
    Channel left;
    Channel right;
};

// [audio] The algorithms. Each is: tone high-pass > shaper > clip low-pass > mix with the input.

/// A steep soft clipper, blended in by the level.
void distortDigital(const StereoBuffer& in, StereoBuffer& out, DistortionState& state, int frames);

/// Hard clipping at thresholds that fall as the level rises.
void distortClip(const StereoBuffer& in, StereoBuffer& out, DistortionState& state, int frames);

/// Hard clipping of a driven signal at fixed thresholds, with make-up gain.
void distortLogic(const StereoBuffer& in, StereoBuffer& out, DistortionState& state, int frames);

/*
 * Builds the impulses, containers and wave files that the impulse tests feed in, runs audio
 * through a processor block by block and measures how far two results lie apart. A test makes
 * samples with stereoNoise or spike, may turn them into a state with containerOf or a file with
 * writeWave, and compares what inBlocks collects by distance. The helpers count on both channels
 * being equally long.
 */
#pragma once

#include "dsp/StereoBuffer.h"
#include "effects/impulse/CImpulseState.h"
#include "effects/impulse/files/CWaveFile.h"
#include "support/Noise.h"
#include "support/TempFolder.h"

#include <cmath>

/// What the convolver multiplies its output by.
inline constexpr float kWetScale = 0.04988156f;

inline DecodedSamples stereoOf(std::vector<float> left, std::vector<float> right) {
    DecodedSamples audio;
    audio.left = std::move(left);
    audio.right = std::move(right);
    return audio;
}

inline DecodedSamples stereoNoise(int frames, uint32_t seed) {
    return stereoOf(makeNoise(frames, seed), makeNoise(frames, seed + 1));
}

/// Silence but for one frame.
inline DecodedSamples spike(int frames, int at = 0, float height = 0.5f) {
    DecodedSamples audio(frames);
    audio.left[at] = audio.right[at] = height;
    return audio;
}

// Borrows the samples, so `audio` must outlive the view and start + frames must not pass its end.
inline StereoBuffer viewOf(DecodedSamples& audio, int start, int frames) {
    return {audio.left.data() + start, audio.right.data() + start, frames};
}

/// Calls `process(in, out, frames)` with these block sizes in turn.
template <class Process>
DecodedSamples inBlocks(DecodedSamples input, const std::vector<int>& blockSizes, Process process) {
    DecodedSamples output(input.frames());
    for (int at = 0, turn = 0; at < input.frames(); ++turn) {
        // The last block is cut to what is left: 1000 frames in blocks of {512} arrive as 512 and
        // 488. A size of 0 would leave `at` where it is and the loop without an end.
        const int frames = std::min(blockSizes[turn % blockSizes.size()], input.frames() - at);
        StereoBuffer in = viewOf(input, at, frames);
        StereoBuffer out = viewOf(output, at, frames);
        process(in, out, frames);
        at += frames;
    }
    return output;
}

/// Infinite for different lengths and for NaN.
inline float distance(const std::vector<float>& a, const std::vector<float>& b) {
    // Once infinite, the result stays so, because std::max keeps the larger value; a NaN later in
    // the data can't lower it either.
    float largest = a.size() == b.size() ? 0.0f : INFINITY;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        largest = std::isnan(a[i] - b[i]) ? INFINITY : std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

inline float distance(const DecodedSamples& a, const DecodedSamples& b) {
    return std::max(distance(a.left, b.left), distance(a.right, b.right));
}

/// An "IMP_" container with the first so many parameters.
inline Core::Bytes containerOf(const DecodedSamples& impulse, const std::vector<float>& values = {},
                               const char* path = "C:\\Rooms\\Hall.wav") {
    CImpulseState state;
    // Both counts are set before build(), and the records and samples are filled in after it.
    state.setParameterCount(static_cast<int>(values.size()));
    state.setFrameCount(impulse.frames());
    state.build();
    for (int i = 0; const float value : values)
        state.setParameterRecord(i++, {"", value});
    state.setSampleName(path);
    state.writeSamples(impulse);
    return state.pack();
}

inline std::string writeWave(const TempFolder& folder, const char* name, const DecodedSamples& audio,
                             uint32_t rate = 44100) {
    CWaveFile file;
    file.sampleRate = rate;
    const float* channels[] = {audio.left.data(), audio.right.data()};
    file.write(folder.path(name), channels, audio.frames());
    return folder.path(name);
}

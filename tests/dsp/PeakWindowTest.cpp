/*
 * Runs the same two-channel signal through a one-frame-at-a-time peak detector and its faster
 * counterpart, and requires bit-identical output. Both are fed in equal blocks and keep state
 * between calls, so window lengths are crossed with block sizes.
 */
#include "dsp/PeakWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using Floats = std::vector<float>;

/// Loud and quiet noise, a steady tone, silence after sound and lone peaks, with signed zeros among them.
Floats signalOf(int frames, std::mt19937& random) {
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
    Floats samples(frames);
    for (int i = 0; i < frames; ++i) {
        // Sections of 700 frames cycle through five kinds of signal, so 7000 frames hold each kind
        // twice.
        const int part = i / 700 % 5;
        float value = part == 0 ? 4.0f * uniform(random)
                    : part == 1 ? 1e-3f * uniform(random)
                    : part == 2 ? 0.5f * std::sin(0.01f * i)
                    : part == 3 ? 0.0f
                                : (random() % 97 == 0 ? 3.0f * uniform(random) : 0.01f * uniform(random));
        if (random() % 50 == 0)
            value = random() % 2 ? -0.0f : 0.0f;
        samples[i] = value;
    }
    return samples;
}

// Comparing floats with == would let -0.0f pass for 0.0f; their bits differ.
std::vector<uint32_t> bitsOf(const Floats& values) {
    std::vector<uint32_t> bits(values.size());
    std::ranges::transform(values, bits.begin(), [](float value) { return std::bit_cast<uint32_t>(value); });
    return bits;
}

TEST(PeakWindow, TakesFourFramesAtOnceWithTheSamePeaksAsOneAtATime) {
    std::mt19937 random(7);
    constexpr int kFrames = 7000;
    const Floats left = signalOf(kFrames, random), right = signalOf(kFrames, random);
    for (const int length : {1, 2, 3, 4, 5, 8, 89, 97, 193, 385, 1000}) {
        for (const int block : {1, 3, 4, 7, 64, 512, 4096}) {
            // Fresh detectors for each combination, as what they hold would otherwise leak into
            // the next.
            PeakWindow reference, fast;
            reference.setLength(length);
            fast.setLength(length);
            Floats expected(kFrames), actual(kFrames);
            for (int start = 0; start < kFrames; start += block) {
                const int n = std::min(block, kFrames - start);
                // On a tie std::max returns l, so when zeros of opposite sign meet the faster path
                // must pick the same one.
                reference.detect(&left[start], &right[start], &expected[start], n,
                                 [](float l, float r) { return std::max(l, r); });
                fast.detectLarger(&left[start], &right[start], &actual[start], n);
            }
            ASSERT_EQ(bitsOf(actual), bitsOf(expected)) << "window " << length << ", blocks of " << block;
            // The held peak feeds the next block, so it has to match even where the output already
            // does.
            EXPECT_EQ(std::bit_cast<uint32_t>(fast.held), std::bit_cast<uint32_t>(reference.held));
        }
    }
}

}  // namespace

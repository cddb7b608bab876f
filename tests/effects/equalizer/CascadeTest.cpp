/*
 * Compares filterInSeries with a plain loop that sends each frame through one band after another,
 * and demands identical bits. Both sides start from equal bands and get the same input and the
 * same parameter changes between blocks, so a difference can come only from the order of
 * computation. The runs vary sample rate, number of bands, block size and whether input and output
 * share a buffer.
 */
#include "effects/equalizer/CFXEQ_Band.h"
#include "effects/equalizer/EqCascade.h"
#include "support/test_effect/Stereo.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>

namespace {

using namespace Eq;
using Bands = std::array<CFXEQ_Band, kBandCount>;

/// The reference: every frame through each band in turn.
void filterFrameByFrame(std::span<CFXEQ_Band> bands, Stereo& audio, int start, int frames) {
    // The bands keep their state between calls, so consecutive blocks continue one signal only if
    // they are passed in order.
    for (int i = start; i < start + frames; ++i) {
        StereoFrame frame{audio.left[i], audio.right[i]};
        for (CFXEQ_Band& band : bands)
            frame = band.process(frame);
        audio.left[i] = frame[0];
        audio.right[i] = frame[1];
    }
}

bool sameBits(const Stereo& a, const Stereo& b) {
    // Comparing bytes is stricter than comparing floats: 0.0 and -0.0 count as different, and
    // equal NaN patterns as the same.
    return a.frames() == b.frames() && std::memcmp(a.left.data(), b.left.data(), a.left.size() * 4) == 0 &&
           std::memcmp(a.right.data(), b.right.data(), a.right.size() * 4) == 0;
}

/// Noise with bursts, single impulses and stretches of silence, where the states sink towards denormals.
Stereo testSignal(int frames, std::mt19937& random) {
    Stereo audio(frames);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    for (int i = 0; i < frames; ++i) {
        // Sections of 3000 frames follow each other: noise at 0.5, noise at 4, silence, and
        // silence with impulses on the right. With 12000 frames each comes once, and the impulses
        // fall on frames 9970, 10967 and 11964.
        const int section = i / 3000 % 4;
        const float scale = section == 0 ? 0.5f : section == 1 ? 4.0f : 0.0f;
        audio.left[i] = scale * noise(random);
        audio.right[i] = section == 3 && i % 997 == 0 ? 1.0f : scale * noise(random);
    }
    return audio;
}

/// Moves one setting of one band to somewhere else in its range, as automation between blocks does.
void glide(Bands& bands, std::mt19937& random) {
    const int band = std::uniform_int_distribution(0, kBandCount - 1)(random);
    const auto which = static_cast<BandParameter>(std::uniform_int_distribution(0, 3)(random));
    std::uniform_real_distribution<float> share(0.0f, 1.0f);
    // The values are picked by parameter number, so their order must match BandParameter from 0 to
    // 3. All four are drawn whichever is used, so each call takes the same kinds of draws from the
    // generator.
    const float values[] = {20.0f + share(random) * 17980.0f, -15.0f + share(random) * 30.0f, share(random),
                            static_cast<float>(std::uniform_int_distribution(0, 4)(random))};
    bands[band].setParameter(which, values[which]);
}

TEST(EqualizerCascade, EqualsTheBandsFrameByFrameToTheBit) {
    constexpr int kFrames = 12000;
    // The fixed seed makes each run of the test use the same signals and changes.
    std::mt19937 random(20);
    for (const float rate : {44100.0f, 96000.0f}) {
        // With no bands the output must equal the input, so the cascade has to copy it even then.
        for (int count = 0; count <= kBandCount; ++count) {
            for (const int blockSize : {1, 2, 3, 5, 6, 7, 8, 13, 64, 512, 4096}) {
                for (const bool inPlace : {false, true}) {
                    SCOPED_TRACE(testing::Message() << rate << " Hz, " << count << " bands, blocks of " << blockSize
                                                    << (inPlace ? ", in place" : ""));
                    Bands reference;
                    for (int band = 0; band < kBandCount; ++band) {
                        reference[band].setSampleRate(rate);
                        reference[band].setParameter(kType, static_cast<float>(band % 5));
                        reference[band].setParameter(kGain, band % 2 ? -9.0f : 12.0f);
                        // Spreads the bands two octaves apart: 60, 240, 960 and 3840 Hz.
                        reference[band].setParameter(kFrequency, 60.0f * static_cast<float>(1 << (2 * band)));
                    }
                    // Copied after the setup and before any audio, so both sets begin with the
                    // same settings and state.
                    Bands bands = reference;
                    // Four bands are listed by hand. A larger kBandCount would leave null pointers
                    // at the end of the list.
                    std::array<CFXEQ_Band*, kBandCount> list{&bands[0], &bands[1], &bands[2], &bands[3]};

                    Stereo input = testSignal(kFrames, random);
                    Stereo expected = input;
                    Stereo output(kFrames);
                    Stereo inPlaceAudio = input;
                    for (int start = 0; start < kFrames; start += blockSize) {
                        const int frames = std::min(blockSize, kFrames - start);
                        filterFrameByFrame(std::span(reference).first(count), expected, start, frames);
                        // In place, input and output are views of the same frames, so a sample
                        // must not be overwritten before it has been read.
                        StereoBuffer in = (inPlace ? inPlaceAudio : input).view(start, frames);
                        StereoBuffer out = (inPlace ? inPlaceAudio : output).view(start, frames);
                        filterInSeries(std::span(list).first(count), in, out, frames);
                        if (start / blockSize % 3 == 2) {
                            // The copy is made before the first glide advances the generator, so
                            // both sets of bands receive the same change. Only the original goes
                            // on to the next one.
                            std::mt19937 same = random;
                            glide(reference, random);
                            glide(bands, same);
                        }
                    }
                    EXPECT_TRUE(sameBits(inPlace ? inPlaceAudio : output, expected));
                }
            }
        }
    }
}

}  // namespace

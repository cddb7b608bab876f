// The delay's loops run a stretch of frames at a time, with the two channels side by side. Each must give what the
// frame-by-frame form gives, to the bit.
#include "effects/modulation/CVibrato.h"
#include "effects/modulation/FeedbackChain.h"
#include "effects/modulation/libFXDelay.h"
#include "support/Noise.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

using DSP::DELAY::FeedbackChain;
using DSP::FX::CVibrato;

/// Noise with the values that take the odd paths: NaN, infinities, a huge value and a negative zero.
std::vector<float> hostileNoise(int frames, uint32_t seed) {
    std::vector<float> samples = makeNoise(frames, seed);
    // The guard on i + 3 keeps the four writes inside the vector. With 6000 frames the groups
    // start at 50, 751, 1452 and so on up to 5658; with 53 frames or fewer the noise stays as it
    // was made.
    for (int i = 50; i + 3 < frames; i += 701) {
        samples[i] = std::numeric_limits<float>::quiet_NaN();
        // Seeds 1 and 2 put opposite infinities on the same frame of left and right, so a channel
        // that leaks into the other shows up.
        samples[i + 1] = seed % 2 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
        samples[i + 2] = -1e30f;
        samples[i + 3] = -0.0f;
    }
    return samples;
}

::testing::AssertionResult sameBits(const std::vector<float>& a, const std::vector<float>& b) {
    // Bits are compared because a NaN differs from itself and -0.0f equals 0.0f: with == matching
    // NaNs would fail and a lost sign would pass. The loop runs over a, so b must be at least as
    // long.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::bit_cast<uint32_t>(a[i]) != std::bit_cast<uint32_t>(b[i]))
            return ::testing::AssertionFailure() << "frame " << i << ": " << a[i] << " against " << b[i];
    return ::testing::AssertionSuccess();
}

/// Stretches of 1 to 13 frames, so that some end in the middle of what others cover.
int stretchAt(int start) {
    // From frame 0 the starts run 0, 1, 3, 7, 15, 18 and the lengths 1, 2, 4, 8, 3, 6.
    return 1 + start % 13;
}

// firstLofi holds from frame 0 and laterLofi from the middle frame on, so equal values mean no
// change.
struct ChainCase {
    float lowpassHz, highpassHz, ghostGainDb, firstLofi, laterLofi;
};

// Two chains with the same settings take the same noise, one through the frame calls and one
// through a new Lanes object for each stretch. What differs at the end is therefore due to the
// loop or to state lost between stretches.
TEST(DelayFeedbackChain, ItsLanesGiveWhatItGivesFrameByFrame) {
    // The last two rows bring the lofi stage back to rest mid-cycle, where it no longer passes everything at once.
    const ChainCase cases[] = {{22050, 10, 0, 0, 0},       {3000, 200, 0, 0, 0},        {5000, 300, 3, 0, 0},
                               {22050, 10, 0, 0.4f, 0.4f}, {8000, 40, 2, -0.5f, -0.5f}, {22050, 10, 0, 0.37f, 0},
                               {900, 80, 6, -0.2f, 0}};
    constexpr int kFrames = 6000;
    for (const ChainCase& c : cases)
        for (const bool stereo : {true, false}) {
            FeedbackChain::Settings settings{
                .lowpassHz = c.lowpassHz, .highpassHz = c.highpassHz, .ghostGainDb = c.ghostGainDb, .ghostQ = 1};
            FeedbackChain reference, lanes;
            for (FeedbackChain* chain : {&reference, &lanes}) {
                chain->design(settings);
                chain->setLofi(c.firstLofi);
            }
            // The lanes work in place on left and right, so the reference needs its copies before
            // the first stretch overwrites them.
            std::vector<float> left = hostileNoise(kFrames, 1), right = hostileNoise(kFrames, 2);
            std::vector<float> expectedLeft = left, expectedRight = right;
            for (int i = 0; i < kFrames; ++i) {
                // The reference changes its lofi before it processes frame 3000. The lanes must
                // change theirs at the same frame, or the two would differ for that reason alone.
                if (i == kFrames / 2)
                    reference.setLofi(c.laterLofi);
                if (stereo)
                    reference.processStereo(expectedLeft[i], expectedRight[i]);
                else
                    expectedLeft[i] = reference.processMono(expectedLeft[i]);
            }
            for (int start = 0; start < kFrames;) {
                if (start == kFrames / 2)
                    lanes.setLofi(c.laterLofi);
                // The third limit cuts a stretch that would cross frame 3000, so that a start
                // falls exactly there whatever the lengths are and the test for the middle frame
                // above is met.
                const int end =
                    std::min({start + stretchAt(start), kFrames, start < kFrames / 2 ? kFrames / 2 : kFrames});
                // The run starts from the state of the chain, so it has to be built after setLofi;
                // the finish call below hands the state back for the next stretch.
                FeedbackChain::Lanes run(lanes);
                // Left sits in lane 0 and right in lane 1, with the upper two at zero. Mono gets
                // the right channel too, although processMono sees left alone, so lane 1 must not
                // affect the result.
                const auto input = [&](int k) { return _mm_setr_ps(left[start + k], right[start + k], 0.0f, 0.0f); };
                // The shuffle brings lane 1 down to where _mm_cvtss_f32 reads. Writing frame k in
                // place leaves the inputs after it untouched.
                const auto output = [&](int k, __m128 y) {
                    left[start + k] = _mm_cvtss_f32(y);
                    if (stereo)
                        right[start + k] = _mm_cvtss_f32(_mm_shuffle_ps(y, y, 1));
                };
                // Asked once for the stretch, because the answer selects a template argument and
                // so can't change inside the loop.
                const bool passes = run.passesLofiUnchanged();
                if (stereo)
                    passes ? run.run<true, true>(end - start, input, output)
                           : run.run<true, false>(end - start, input, output);
                else
                    passes ? run.run<false, true>(end - start, input, output)
                           : run.run<false, false>(end - start, input, output);
                stereo ? run.finishStereo(lanes) : run.finishMono(lanes);
                start = end;
            }
            const auto where = ::testing::Message() << (stereo ? "stereo" : "mono") << " at " << c.lowpassHz
                                                    << " Hz, lofi " << c.firstLofi << " then " << c.laterLofi;
            ASSERT_TRUE(sameBits(left, expectedLeft)) << where;
            // In mono neither right channel was written: both still hold the same noise, and
            // comparing them would prove nothing.
            if (stereo) {
                ASSERT_TRUE(sameBits(right, expectedRight)) << where;
            }
        }
}

TEST(DelayVibrato, ARunGivesWhatItGivesFrameByFrame) {
    // Depths that glide, rest at zero, and jump between runs; some runs start at rest and some do not.
    const float depths[] = {0.0f, 0.3f, 0.3f, 0.0f, 1.0f, 0.02f};
    constexpr int kFramesPerDepth = 3000;
    for (const bool stereo : {true, false}) {
        auto reference = std::make_unique<CVibrato>(), vibrato = std::make_unique<CVibrato>();
        for (CVibrato* v : {reference.get(), vibrato.get()}) {
            v->setSampleRate(44100);
            v->setParameter(CVibrato::kRate, 5);
        }
        const int frames = kFramesPerDepth * static_cast<int>(std::size(depths));
        const std::vector<float> left = hostileNoise(frames, 3), right = hostileNoise(frames, 4);
        std::vector<float> expectedLeft(frames), expectedRight(frames), outLeft(frames), outRight(frames);
        for (int i = 0; i < frames; ++i) {
            if (i % kFramesPerDepth == 0)
                reference->setParameter(CVibrato::kDepth, depths[i / kFramesPerDepth]);
            if (stereo)
                reference->processStereoFrame(left[i], right[i], &expectedLeft[i], &expectedRight[i]);
            else
                expectedLeft[i] = reference->processSample(left[i]);
        }
        // Counts the runs that took the rest path. Without the check on it below, the test would
        // still pass if atRest() were false throughout and that path went untried.
        int runsAtRest = 0;
        for (int start = 0; start < frames;) {
            if (start % kFramesPerDepth == 0)
                vibrato->setParameter(CVibrato::kDepth, depths[start / kFramesPerDepth]);
            // The first frame of the next depth: a start of 3100 gives 6000. Cutting the run there
            // makes a start land on each multiple of 3000, where the new depth is set.
            const int next = (start / kFramesPerDepth + 1) * kFramesPerDepth;
            // Runs are 40 to 520 frames long before the cut. In the first depth they start at 0,
            // 40, 120, 280, 600 and 720, twelve of them in all.
            const int end = std::min(start + 40 * stretchAt(start), next);
            CVibrato::Run run(*vibrato);
            // Read before the first frame and kept for the whole run, since it picks the template
            // that the frames go through.
            const bool atRest = run.atRest();
            runsAtRest += atRest;
            for (int i = start; i < end; ++i) {
                if (stereo)
                    atRest ? run.stereoFrame<true>(left[i], right[i], &outLeft[i], &outRight[i])
                           : run.stereoFrame<false>(left[i], right[i], &outLeft[i], &outRight[i]);
                else
                    outLeft[i] = atRest ? run.sample<true>(left[i]) : run.sample<false>(left[i]);
            }
            // Hands the state back before the next setParameter and the next Run, which both work
            // on the vibrato itself.
            run.finish(*vibrato);
            start = end;
        }
        EXPECT_GT(runsAtRest, 10);
        ASSERT_TRUE(sameBits(outLeft, expectedLeft)) << (stereo ? "stereo" : "mono");
        if (stereo) {
            ASSERT_TRUE(sameBits(outRight, expectedRight));
        }
    }
}

/// In blocks of one frame the engine reads each echo, then writes what follows it, just as frame by frame; in larger
/// blocks it reads a stretch of echoes at once. Delays of 1 and 3 samples are shorter than such a stretch.
TEST(DelayEngine, EchoesDoNotDependOnTheBlockSize) {
    using enum libFX::libFXDelay::Parameter;
    // At 44100 Hz these come to 0.441, 3.087 and 308.7 samples, so the first also tries a time
    // below one sample.
    const float timesMs[] = {0.01f, 0.07f, 7.0f};
    constexpr int kFrames = 3000;
    const std::vector<float> left = hostileNoise(kFrames, 5), right = hostileNoise(kFrames, 6);
    for (int mode = 0; mode <= 7; ++mode)
        for (const float timeMs : timesMs)
            for (const bool everyStage : {false, true}) {
                // The first index is 0 for blocks of one frame and 1 for blocks of 1000; the
                // second is the channel.
                std::vector<float> outputs[2][2];
                for (const int block : {1, 1000}) {
                    // A new engine for each block size, so that both start with an empty line and
                    // the same settings.
                    auto engine = std::make_unique<libFX::libFXDelay>();
                    engine->setSampleRate(44100);
                    engine->setTempo(120);
                    const std::pair<libFX::libFXDelay::Parameter, float> settings[] = {
                        {kType, static_cast<float>(mode)},
                        {kTime, timeMs},
                        {kMix, 1},
                        {kFeedback, 0.8f},
                        {kModulation, everyStage ? 0.4f : 0.0f},
                        {kGhostQ, everyStage ? 0.5f : 0.0f},
                        {kLofi, everyStage ? -0.4f : 0.0f},
                        {kLowPass, everyStage ? 6000.0f : 22050.0f}};
                    for (auto [id, value] : settings)
                        engine->setParameter(id, value);
                    // Fresh copies for each engine: whatever a run does to its input can't reach
                    // the next one.
                    std::vector<float> inLeft = left, inRight = right;
                    std::vector<float>(&out)[2] = outputs[block == 1 ? 0 : 1];
                    out[0].assign(kFrames, 0.0f);
                    out[1].assign(kFrames, 0.0f);
                    for (int start = 0; start < kFrames; start += block) {
                        // 3000 divides evenly by both block sizes, so the limit matters only if
                        // one of these numbers is changed.
                        const int count = std::min(block, kFrames - start);
                        const StereoBuffer in(&inLeft[start], &inRight[start], count);
                        StereoBuffer wet(&out[0][start], &out[1][start], count);
                        engine->process(in, wet, count);
                    }
                }
                const auto where = ::testing::Message()
                                   << "mode " << mode << ", " << timeMs << " ms" << (everyStage ? ", every stage" : "");
                ASSERT_TRUE(sameBits(outputs[1][0], outputs[0][0])) << where;
                ASSERT_TRUE(sameBits(outputs[1][1], outputs[0][1])) << where;
            }
}

}  // namespace

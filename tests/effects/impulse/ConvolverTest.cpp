/*
 * Compares the partitioned FFT convolver with a plain convolution sum, and with a second convolver
 * that is handled differently. Noise goes through in blocks of chosen sizes, either in direct mode
 * or in deferred mode, whose output comes one transform later. Further tests cover what a reset
 * clears and whether a worker thread changes the result. Where two convolvers are compared, both
 * get the same impulse and input, so a difference can come only from the reset, the block sizes or
 * the threading.
 */
#include "Impulses.h"
#include "effects/impulse/CPartitionConvolver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <thread>

namespace {

using enum CPartitionConvolver::Mode;
using Threading = CPartitionConvolver::Threading;

// Input is gathered in blocks of half a transform, 32 frames, so the lengths and block sizes below
// lie on and around multiples of 32.
constexpr int kFftSize = 64;

// Sums in double, so that rounding in the reference stays far below the tolerance. The first delay
// frames stay zero, and what would fall behind the end of the input is dropped.
std::vector<float> convolveByDefinition(const std::vector<float>& input, const std::vector<float>& impulse, int delay) {
    std::vector<float> output(input.size());
    for (std::size_t n = 0; n + delay < input.size(); ++n) {
        double sum = 0.0;
        // The second condition keeps n - k from wrapping below zero, as both are unsigned.
        for (std::size_t k = 0; k < impulse.size() && k <= n; ++k)
            sum += double{impulse[k]} * input[n - k];
        output[n + delay] = static_cast<float>(sum * kWetScale);
    }
    return output;
}

DecodedSamples convolveByDefinition(const DecodedSamples& input, const DecodedSamples& impulse, int delay) {
    return stereoOf(convolveByDefinition(input.left, impulse.left, delay),
                    convolveByDefinition(input.right, impulse.right, delay));
}

DecodedSamples run(CPartitionConvolver& convolver, const DecodedSamples& input, CPartitionConvolver::Mode mode,
                   const std::vector<int>& blockSizes = {50}) {
    return inBlocks(input, blockSizes, [&](auto& in, auto& out, int n) { convolver.process(in, out, n, mode); });
}

TEST(Convolver, EqualsTheDefinitionAtAnyLengthAndBlockSize) {
    const DecodedSamples input = stereoNoise(700, 1);
    // Single frames, whole partitions, sizes that straddle partitions with an empty block among
    // them, and everything in one call.
    const std::vector<int> blockSizes[] = {{1}, {32}, {30, 101, 0, 7}, {700}};
    for (const int length : {1, 32, 33, 64, 300})
        for (const auto mode : {Direct, Deferred}) {
            const DecodedSamples impulse = stereoNoise(length, 3);
            // Deferred output is the same signal 64 frames later.
            const DecodedSamples expected = convolveByDefinition(input, impulse, mode == Direct ? 0 : kFftSize);
            for (const std::vector<int>& blocks : blockSizes) {
                CPartitionConvolver convolver(kFftSize, impulse, Threading::Off);
                EXPECT_LT(distance(run(convolver, input, mode, blocks), expected), 1e-6f)
                    << length << " frames in blocks of " << blocks.front() << (mode == Direct ? "" : ", deferred");
            }
        }
}

TEST(Convolver, PassesItsInputWithoutAnImpulseAndForgetsItOnReset) {
    const DecodedSamples input = stereoNoise(333, 1);
    for (const auto mode : {Direct, Deferred}) {
        CPartitionConvolver convolver(kFftSize, stereoNoise(200, 3), Threading::Off);
        run(convolver, input, mode);
        convolver.reset();
        // The history is full of noise by now, so exact zeros show that none of it survived the
        // reset.
        EXPECT_EQ(distance(run(convolver, DecodedSamples(333), mode), DecodedSamples(333)), 0.0f);
        convolver.releaseImpulse();
        // Without an impulse the input comes out unscaled, and without the delay of the deferred
        // mode.
        EXPECT_EQ(distance(run(convolver, input, mode), input), 0.0f);
    }
}

TEST(Convolver, AResetZeroesAFewTransformsHoweverLongTheImpulse) {
    using enum CPartitionConvolver::Clearing;
    // Input block and overlap are half a transform, result, pending result, input spectrum and accumulator whole.
    constexpr int64_t kBounded = 2 * 5 * kFftSize;
    // Per channel that makes two halves and four whole transforms, so five of 64, and 640 values
    // for both channels. An impulse a hundred times as long must not change the count.
    for (const auto mode : {Direct, Deferred})
        for (const int length : {300, 30000}) {
            CPartitionConvolver convolver(kFftSize, stereoNoise(length, 3), Threading::Off);
            EXPECT_EQ(convolver.reset(), 0) << "nothing has run";
            run(convolver, stereoNoise(1000, 1), mode);
            EXPECT_EQ(convolver.reset(), kBounded) << length;
            EXPECT_EQ(convolver.reset(), 0);
            // Something has to run first, since a reset straight after another finds nothing to
            // clear.
            run(convolver, stereoNoise(10, 1), mode);
            EXPECT_GT(convolver.reset(kEverything), int64_t{length} * 2) << "all partitions' worth of input spectra";
        }
}

// Puts two convolvers through the same random steps; one gets the cheap reset, the other a clear
// of everything.
TEST(ConvolverThreads, AResetSoundsAsAClearOfEverything) {
    using enum CPartitionConvolver::Clearing;
    // The fixed seed repeats the same choices on each run with the same standard library.
    std::mt19937 random(17);
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    // Compares bits and not values, so that even 0 and -0 count as different.
    const auto sameBits = [](const std::vector<float>& a, const std::vector<float>& b) {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
    };
    constexpr int kLengths[] = {0, 1, 31, 32, 65, 500, 2000};
    for (int sequence = 0; sequence < 60; ++sequence) {
        // Four sequences in a row cover both modes, first without and then with the worker:
        // sequence 2 is direct and threaded, 3 deferred and threaded.
        const auto mode = sequence % 2 == 0 ? Direct : Deferred;
        const bool threaded = sequence % 4 >= 2;
        DecodedSamples impulse = stereoNoise(kLengths[pick(0, 6)], sequence);
        CPartitionConvolver cheap(kFftSize, impulse, Threading::Off);
        CPartitionConvolver full(kFftSize, impulse, Threading::Off);
        cheap.setThreaded(threaded);
        full.setThreaded(threaded);
        for (int step = 0; step < 40; ++step) {
            const int frames = pick(1, 150);
            const DecodedSamples input = stereoNoise(frames, sequence * 100 + step);
            const DecodedSamples heard = run(cheap, input, mode, {frames});
            const DecodedSamples expected = run(full, input, mode, {frames});
            ASSERT_TRUE(sameBits(heard.left, expected.left) && sameBits(heard.right, expected.right))
                << "sequence " << sequence << ", step " << step;
            // One step in ten changes the impulse, four reset and five do nothing, so that history
            // builds up in between. The effect of an action is heard in the steps after it.
            const int action = pick(0, 9);
            if (action == 0) {
                impulse = stereoNoise(kLengths[pick(0, 6)], step);
                cheap.setImpulse(impulse);
                full.setImpulse(impulse);
            } else if (action <= 4) {
                if (threaded && action % 2 == 0)  // the worker may finish its job first, or not
                    std::this_thread::sleep_for(std::chrono::microseconds(pick(0, 2000)));
                cheap.reset();
                full.reset(kEverything);
            }
        }
    }
}

TEST(ConvolverThreads, TheOutputDoesNotDependOnWhoDoesTheWork) {
    // Blocks this short end long before the worker wakes, as in an offline render, unless the caller gives way.
    const DecodedSamples input = stereoNoise(20000, 1);
    const DecodedSamples impulse = stereoNoise(500, 3);
    CPartitionConvolver alone(kFftSize, impulse, Threading::Off);
    const DecodedSamples expected = run(alone, input, Deferred);

    // Direct and threaded work alternate within one stream here, so a result may be begun by one
    // thread and needed by the other.
    CPartitionConvolver convolver(kFftSize, impulse, Threading::On);
    int call = 0;
    const DecodedSamples output = inBlocks(input, {13, 40, 200}, [&](auto& in, auto& out, int n) {
        // Each seventh call runs without the worker, and each fifth is followed by a pause in
        // which the worker can get ahead. The output must still equal that of the lone convolver
        // exactly.
        convolver.setThreaded(++call % 7 != 0);
        convolver.process(in, out, n, Deferred);
        if (call % 5 == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    EXPECT_EQ(distance(output, expected), 0.0f);
}

}  // namespace

/*
 * Pins down how the audio buffers, their statistics and the shared pool behave at the edges: zero
 * lengths, absent channels, views too short and frees that come before the last reference goes.
 * Each test builds its own small objects, with expected values that can be worked out by hand. Two
 * tests add a second thread, to check the lock and the reference count.
 */
#include "dsp/CFloatBuffer.h"
#include "dsp/CNChannelBuffer.h"
#include "dsp/CorrelationWindow.h"
#include "dsp/SharedBufferPool.h"
#include "dsp/StereoBuffer.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using DSP::MEMORY::CFloatBuffer;
using Floats = std::vector<float>;

Floats firstOf(const float* samples, int n) {
    return {samples, samples + n};
}

TEST(StereoBuffer, OnlyOwnersGrowAndOnlyViewsAdvance) {
    Floats left{1, 2, 3}, right{4, 5, 6}, spare{9};
    StereoBuffer view(left.data(), right.data(), 3), shortView(spare.data(), spare.data(), 1), owner;
    // The view has one frame and is asked for three. It can't grow, so the whole copy is refused
    // and not even the first sample changes.
    shortView.copyFrom(view, 3);
    EXPECT_EQ(spare[0], 9.0f);

    owner.allocate(1);
    owner.copyFrom(view, 3);
    owner.advance(1);
    view.advance(1);
    EXPECT_EQ(owner.frames, 3);
    EXPECT_EQ(firstOf(owner.right, 3), right);
    EXPECT_EQ(view.right, &right[1]);

    owner.clear(2);
    EXPECT_EQ(firstOf(owner.left, 3), (Floats{0, 0, 3}));
    // A count of 0 means the whole buffer, so the 3 left over by clear(2) goes too.
    owner.clear(0);
    EXPECT_TRUE(owner.isSilent(3));
}

TEST(StereoBuffer, SilenceNeedsEverySampleToExistAndBeTiny) {
    Floats left{3e-6f, -3e-6f}, right{0, -4e-6f};
    const StereoBuffer pair(left.data(), right.data(), 2);
    EXPECT_TRUE(pair.isSilent(1));
    EXPECT_FALSE(pair.isSilent(2));
    EXPECT_TRUE(pair.isChannelSilent(0, 2));
    // Asking for frames or channels that don't exist gives false, as does an unallocated buffer
    // even for 0 frames.
    EXPECT_FALSE(pair.isChannelSilent(0, 3));
    EXPECT_FALSE(pair.isChannelSilent(2, 1));
    EXPECT_FALSE(StereoBuffer{}.isSilent(0));
}

TEST(StereoBuffer, MixingRaisesThePeaksByTheSource) {
    Floats sum{1, 1, 2, 2}, source{0.25f, -0.5f, 0.125f, 0};
    StereoBuffer dst(&sum[0], &sum[2], 2);
    float peakLeft = 0.25f, peakRight = 0.25f;
    mixStereoWithPeaks(dst, {&source[0], &source[2], 2}, 2, &peakLeft, &peakRight);
    EXPECT_EQ(sum, (Floats{1.25f, 0.5f, 2.125f, 2}));
    // The left peak rises to |-0.5| = 0.5, while the right stays because 0.125 is below 0.25.
    // Measured on the mix, the left would be 1.25.
    EXPECT_EQ((Floats{peakLeft, peakRight}), (Floats{0.5f, 0.25f}));
}

TEST(FloatBuffer, Statistics) {
    const float x[] = {0.2f, -0.7f, 0.7f, -0.1f, 0.5f};
    EXPECT_EQ((Floats{minOfFloatBuffer(x, 2), maxOfFloatBuffer(x, 2), peakOfFloatBuffer(x, 2)}),
              (Floats{-0.7f, 0.2f, 0.7f}));
    EXPECT_EQ((Floats{minOfFloatBuffer(x, 0), maxOfFloatBuffer(x, 0), peakOfFloatBuffer(x, 0)}),
              (Floats{9999, -99, 9999}));

    std::uint32_t index = 0;
    // -0.7 and 0.7 tie in magnitude, and the earlier index wins.
    EXPECT_EQ(peakIndexOfFloatBuffer(x, 5, &index), 0.7f);
    EXPECT_EQ(index, 1u);

    float smallest = 0, largest = 0;
    magnitudeRangeOfFloatBuffer(x + 3, 2, &smallest, &largest);
    EXPECT_EQ((Floats{smallest, largest}), (Floats{0.1f, 0.5f}));
}

TEST(FloatBuffer, ReallocationStartsFromZeros) {
    float* slot = allocFloatBuffer(1);
    slot[0] = 1;
    reallocFloatBuffer(&slot, 2);
    EXPECT_EQ(firstOf(slot, 2), Floats(2));
    reallocFloatBuffer(&slot, 0);
    EXPECT_EQ(slot, nullptr);
}

TEST(CorrelationWindow, AveragesTheWindowsThatACallCompletes) {
    const Floats a{1, -1, 0, 0};
    // The third pair has products summing to 1 and energies of 2 and 2, which gives 0.5; the
    // expected value scales that by 4/3, yet a full match still reads 1. The last has the shape of
    // a but is too quiet, so it counts as 0.
    const std::pair<Floats, double> cases[] = {
        {a, 1}, {{-1, 1, 0, 0}, -1}, {{1, 0, -1, 0}, 0.5 * 4 / 3}, {{9e-5f, -9e-5f, 0, 0}, 0}};
    CorrelationWindow window(4);
    double previous = 0;
    for (const auto& [b, expected] : cases) {
        // Three samples leave the window of four open, so the previous result comes back; the
        // fourth sample completes it.
        EXPECT_NEAR(window.analyse(&a[0], &b[0], 3), previous, 1e-6);
        EXPECT_NEAR(window.analyse(&a[3], &b[3], 1), expected, 1e-6);
        previous = expected;
    }
    EXPECT_EQ(window.analyse(Floats{1, 0, 0, 0, 1, 0, 0, 0}.data(), Floats{1, 0, 0, 0, 0, 0, 0, 0}.data(), 8), 0.5f);
}

TEST(ChannelBuffer, CopiesAndClearsOnlyWhatItHas) {
    Nerra::CNChannelBuffer buffer;
    buffer.clear();
    // Three frames in two channels: the third host pointer and the fourth sample of each channel
    // are ignored, which is why 4 and 8 survive below.
    ASSERT_TRUE(buffer.allocate(3, 2));
    Floats a{1, 2, 3, 4}, b{5, 6, 7, 8};
    float* host[] = {a.data(), b.data(), a.data()};
    buffer.copyIn(host, 3, 4);
    buffer.clearRange(2, SIZE_MAX);
    buffer.clearRange(7, 1);
    buffer.clear(1);
    buffer.copyOut(host, 3, 4);
    EXPECT_EQ(a, (Floats{0, 2, 0, 4}));
    EXPECT_EQ(b, (Floats{0, 6, 0, 8}));

    const float* missing[] = {a.data(), nullptr};
    buffer.copyIn(missing, 2, 4);
    buffer.copyOut(host, 2, 4);
    EXPECT_EQ(b, (Floats{0, 0, 0, 8})) << "a missing channel is silence, not the last block";
    a = {1, 2, 3, 4};
    buffer.copyIn(host, 2, 4);
    buffer.copyIn(nullptr, 2, 4);
    buffer.copyOut(host, 2, 4);
    EXPECT_EQ(a, (Floats{0, 0, 0, 4}));

    // The byte size would overflow, so this fails and leaves the buffer with no channels or frames
    // instead of its former ones.
    EXPECT_FALSE(buffer.allocate(SIZE_MAX / 4, 2));
    EXPECT_EQ(buffer.channelCount() + buffer.frames(), 0u);
}

// The increment is a plain one, so two threads inside the lock at once could lose a count and end
// below 2000.
TEST(ChannelBufferThreads, TheLockAdmitsOneAtATime) {
    Nerra::CNChannelBuffer buffer;
    buffer.allocate(1, 1);
    const auto count = [&] {
        for (int done = 0; done < 1000; std::this_thread::yield())
            if (buffer.tryLock()) {
                EXPECT_FALSE(buffer.tryLock());
                buffer.channel(0)[0] += 1;
                buffer.unlock();
                ++done;
            }
    };
    std::thread other(count);
    count();
    other.join();
    EXPECT_EQ(buffer.channel(0)[0], 2000.0f);
}

TEST(SharedBufferPool, FreesABlockOnlyWhenAskedAndUnreferenced) {
    SharedBufferPool pool;
    void* held = pool.allocate(10);
    void* plain = pool.allocate(10);
    // Dropping the last reference frees nothing here because free hasn't been called. For the
    // other block free comes first, and the release then completes it.
    pool.addRef(plain);
    pool.releaseRef(plain);
    EXPECT_EQ(pool.indexOfBlock(static_cast<char*>(plain) - 32), 1);
    pool.free(plain);
    EXPECT_EQ(pool.findEntry(plain), nullptr);
    EXPECT_EQ(pool.findEntry(nullptr), nullptr);

    pool.addRef(held);
    pool.free(held);
    EXPECT_TRUE(pool.isReferenced(held));
    pool.releaseRef(held);
    EXPECT_EQ(pool.indexOfData(held), -1);

    // The two freed slots aren't taken up again: this block gets index 2, and ids run one ahead of
    // indices.
    void* third = pool.allocate(1);
    EXPECT_EQ(pool.indexOfData(third), 2);
    EXPECT_EQ(pool.findEntry(third)->id, 3);
}

TEST(CFloatBuffer, StretchesWithoutInterpolation) {
    CFloatBuffer source(3), wide(6), empty(-1);
    std::copy_n(Floats{1, 2, 3}.data(), 3, source.data());
    wide.stretchFrom(&source, 0);
    wide.stretchFrom(&empty, 0);
    wide.stretchFrom(nullptr, 0);
    EXPECT_EQ(firstOf(wide.data(), 6), (Floats{1, 1, 2, 2, 3, 3}));
    empty.clear();
    EXPECT_EQ(empty.length(), 0);
}

TEST(CFloatBufferThreads, ExactlyOneReleaseDeletes) {
    // The creator holds the first reference, so addRef makes two releases necessary. Either thread
    // may come last, so only the sum of the results is fixed.
    auto* buffer = new CFloatBuffer(4);
    buffer->addRef();
    int deletedThere = 0;
    std::thread other([&] { deletedThere = buffer->release(); });
    const int deletedHere = buffer->release();
    other.join();
    EXPECT_EQ(deletedHere + deletedThere, 1);
}

}  // namespace

/*
 * Measures the reverbs by the frame at which sound first appears and by how long their tail stays
 * active. The engine is tested directly for its limits and for the equality of block and
 * single-frame processing, the two effects through render(). State carries over between calls on
 * one object, which the tests use to prepare a tail, an offset or a tempo before they measure.
 */
#include "effects/reverb/CFXGatedReverb.h"
#include "effects/reverb/CFXReverb.h"
#include "support/test_effect/Stereo.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Looks at the left channel and returns the number of frames if it stays silent, which the reset
// test relies on.
int firstSound(const Stereo& audio) {
    return std::ranges::find_if(audio.left, [](float x) { return std::abs(x) > 1e-3f; }) - audio.left.begin();
}

Stereo process(CReverbEngine& engine, const Stereo& input) {
    Stereo output(input.frames());
    engine.process(input.left.data(), input.right.data(), output.left.data(), output.right.data(), input.frames());
    return output;
}

TEST(ReverbEngine, APreDelayAsLongAsItsLineIsHeldToIt) {
    constexpr int kRate = 500;  // which makes a line of 501
    for (const int preDelay : {500, 501, 502, INT_MAX}) {
        CReverbEngine engine(TapMode::Plain, kRate);
        engine.setPreDelay(preDelay);
        engine.mute();
        // A pre-delay of 500 sounds after 501 frames, and longer ones are held to the same. The
        // reverb itself adds 1116 frames before its first echo.
        EXPECT_EQ(firstSound(process(engine, Stereo::impulse(2000, 1.0f))), 501 + 1116) << preDelay;
        EXPECT_TRUE(engine.isTailActive());
    }
}

TEST(ReverbEngine, TheSilenceCountStopsAtItsLimit) {
    CReverbEngine engine(TapMode::Plain);
    // So near to INT_MAX, a count that ran on after the tail has ended could leave the range of
    // int and make the tail look active again.
    engine.setPreDelay(INT_MAX - 110);
    engine.endTail();
    process(engine, Stereo(100));
    EXPECT_FALSE(engine.isTailActive());
}

TEST(ReverbEngine, SwitchingTheColourOffLeavesNoOffset) {
    CReverbEngine engine(TapMode::Plain);
    engine.setRoomSize(0.0f);
    engine.setColour(0.5f);
    // The constant input charges whatever the colour stage stores. Once the colour is off, that
    // must not remain as a constant in the output; the smallest room lets the reverb itself die
    // away within the second.
    process(engine, Stereo(100, 0.5f));
    engine.setColour(0.0f);
    EXPECT_NEAR(process(engine, Stereo(44100)).left.back(), 0.0f, 1e-4f);
}

TEST(ReverbEngine, ALongBlockSoundsAsFrameByFrame) {
    // A block runs in passes over its frames; one frame at a time, the passes are the plain order of operations.
    Stereo input(20000);
    for (int i = 0; i < input.frames(); ++i) {
        // A click every 97 frames on top of the slow sine gives sharp edges at shifting places,
        // and the right channel differs so that swapped channels would show.
        input.left[i] = std::sin(static_cast<float>(i) * 0.01f) + (i % 97 == 0 ? 1.0f : 0.0f);
        input.right[i] = std::cos(static_cast<float>(i) * 0.023f);
    }
    for (const TapMode mode : {TapMode::Plain, TapMode::Modulated}) {
        CReverbEngine whole(mode);
        CReverbEngine framewise(mode);
        for (CReverbEngine* engine : {&whole, &framewise}) {
            engine->setPreDelay(300);
            engine->setColour(0.3f);
            engine->setDry(0.5f);
            engine->setModDepth(0.8f);
            engine->setTapOffsets(100.0f);
        }
        const Stereo expected = process(whole, input);
        Stereo actual(input.frames());
        for (int i = 0; i < input.frames(); ++i)
            framewise.process(&input.left[i], &input.right[i], &actual.left[i], &actual.right[i], 1);
        // The comparison is exact, so a pass may not even change the order of roundings.
        EXPECT_TRUE(actual == expected) << static_cast<int>(mode);
    }
}

TEST(GatedReverb, KeepsTheLastUsableTempo) {
    for (const float tempo : {0.0f, -90.0f, NAN, INFINITY}) {
        CFXGatedReverb effect;
        // Fully wet, as the dry impulse would otherwise be the first sound.
        effect.getParameter(CFXGatedReverb::kMix)->setValue(1.0f);
        TransportInfo transport;
        for (const float next : {240.0f, tempo}) {
            transport.tempo = next;
            render(effect, Stereo(16), transport);
        }
        effect.setTempo(tempo);
        effect.reset();
        // A beat at 240 lasts 11025 frames, and 0.45 of it is 4961. The bad tempo comes in by
        // transport and by setTempo(), and neither it nor the reset may replace the 240.
        EXPECT_EQ(firstSound(render(effect, Stereo::impulse(8000, 1.0f), transport)), 4961 + 1 + 1116) << tempo;
    }
}

TEST(Reverbs, AResetSilencesBothButEndsOnlyTheGatedOnesTail) {
    const auto silenceUntilTailEnds = [](CInsertFX&& effect) {
        render(effect, Stereo(20000, 0.5f));
        EXPECT_TRUE(effect.isTailActive());
        effect.reset();
        effect.applyPendingChanges();
        int frames = 0;
        // One frame at a time gives the exact length of the tail; the limit of 1000 ends the loop
        // if it never stops.
        for (; effect.isTailActive() && frames < 1000; ++frames)
            render(effect, Stereo(1));
        EXPECT_EQ(firstSound(render(effect, Stereo(12000))), 12000);
        return frames;
    };
    EXPECT_EQ(silenceUntilTailEnds(CFXGatedReverb()), 0);
    EXPECT_EQ(silenceUntilTailEnds(CFXReverb()), 35 + 100);
}

}  // namespace

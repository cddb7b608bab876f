/*
 * Puts the modulation effects under extreme settings and under access from two threads, then
 * checks tail length, tempo grid and LFO retriggering with exact frame counts. The typed fixture
 * runs the same two tests on four effects through their common base, while the tests after it
 * build one effect and rely on its state carrying over from one render to the next.
 */
#include "effects/modulation/CFXChorus.h"
#include "effects/modulation/CFXFlanger.h"
#include "effects/modulation/CFXModMaster.h"
#include "effects/modulation/CFXPhaser.h"
#include "effects/modulation/SyncDivisions.h"
#include "framework/EffectFactory.h"
#include "support/test_effect/Stereo.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

template <class Effect>
struct Sweep : testing::Test {
    const std::unique_ptr<CInsertFX> effect = createInsertFX<Effect>();
};

using Effects = testing::Types<CFXPhaser, CFXFlanger, CFXModMaster, CFXChorus>;
TYPED_TEST_SUITE(Sweep, Effects);

/// At this rate every delay is as long as its line allows. The sanitizers watch the reads and the conversions.
TYPED_TEST(Sweep, SurvivesItsHighestSettingsWithAnyTransport) {
    CInsertFX& effect = *this->effect;
    effect.setSampleRate(1234567.8f);
    for (int i = 0; i < effect.getParameterCount(); ++i)
        effect.getParameter(i)->setNormalizedValue(1.0f);
    // The same value serves as position and tempo. A usable 120 comes last, on the same effect, so
    // a NaN that an earlier round left in its state would still show.
    for (const float odd : {0.0f, -120.0f, 1e-30f, 1e30f, NAN, INFINITY, 120.0f}) {
        const Stereo output =
            render(effect, Stereo(10000, 0.5f), {.samplePosition = odd, .tempo = odd, .playing = true});
        // The sum is finite only if both channels are, since infinities of opposite sign add up to
        // NaN.
        EXPECT_TRUE(std::isfinite(output.left.back() + output.right.back())) << odd;
    }
}

TYPED_TEST(Sweep, OtherThreadsMayClearItWhileItRuns) {
    CInsertFX& effect = *this->effect;
    // The destructor of jthread asks for a stop and joins at the end of the test body, before the
    // fixture destroys the effect that the loop renders.
    std::jthread audio([&](std::stop_token stop) {
        while (!stop.stop_requested())
            EXPECT_TRUE(std::isfinite(render(effect, Stereo(512, 0.5f), {.tempo = 100}).left.back()));
    });
    for (int round = 0; round < 100; ++round) {
        // Neighbouring parameters get different values out of 0, 0.5 and 1, and each one changes
        // in every round.
        for (int i = 0; i < effect.getParameterCount(); ++i)
            effect.getParameter(i)->setNormalizedValue(static_cast<float>((round + i) % 3) / 2);
        effect.loadState(effect.saveState());
    }
}

TEST(Flanger, ItsTailEndsASecondAfterTheLastEcho) {
    CFXFlanger flanger;
    flanger.getParameter(CFXFlanger::kDepth)->setValue(0);
    flanger.getParameter(CFXFlanger::kMix)->setValue(0);
    // The last echo comes after 551 frames and the tail runs 44100 more. It must still be active
    // at that very frame and be over within four others.
    render(flanger, Stereo::impulse(44100 + 551, 1.0f));
    EXPECT_TRUE(flanger.isTailActive());
    render(flanger, Stereo(4));
    EXPECT_FALSE(flanger.isTailActive());
}

TEST(Wobblex, EachGridIsAsLongAsTheLfosCycle) {
    // The LFO's own numbering is one higher than that of the grid, hence the + 1. Dividing the
    // rate by its hertz gives frames per cycle.
    for (int division = 0; division < 24; ++division)
        EXPECT_NEAR(divisionFrames(division, 120, 48000), 48000 / lfoSyncRate(division + 1, 120), 1.0)
            << divisionName(division);
    EXPECT_STREQ(divisionName(divisionOfRate(0)), "4/1");
    EXPECT_STREQ(divisionName(divisionOfRate(100)), "1/16D");
}

TEST(Wobblex, RampUpRaisesTheStrengthUntilAFirstNoteRestartsIt) {
    using enum CFXModMaster::Parameter;
    const auto effect = std::make_unique<CFXModMaster>();
    for (const auto& [id, value] : {std::pair{kFrequency, 1},
                                    {kStrength, 0},
                                    {kLfoToStrength, 1},
                                    {kLfoShape, 3},
                                    {kLfoRate, 1},
                                    {kLfoRetrigger, 1}})
        effect->getParameter(id)->setValue(static_cast<float>(value));
    const auto strengthAfterAQuarterCycle = [&] {
        const Stereo output = render(*effect, Stereo(11025, 1.0f));
        // The input is a constant 1, so the strength shows as the deepest dip below 1. In 50
        // frames the ramp moves by less than half a percent of its cycle.
        return 1 - std::ranges::min(std::span(output.left).last(50));
    };
    EXPECT_NEAR(strengthAfterAQuarterCycle(), 0.275, 0.02);
    effect->onNoteEvent(true, 0);
    EXPECT_NEAR(strengthAfterAQuarterCycle(), 0.275, 0.02);
    // No note was released, so this one is not a first note: the LFO runs on to half its cycle and
    // the strength reaches 0.5 instead of starting over.
    effect->onNoteEvent(true, 0);
    EXPECT_NEAR(strengthAfterAQuarterCycle(), 0.5, 0.02);
}

}  // namespace

/*
 * Steps the modulation LFO frame by frame and compares it with formulas for its waves, then checks
 * the note table behind its synced rates. The helpers set a sample rate that makes a cycle exactly
 * 1024 frames, so a frame count turns directly into a phase. An LFO moves on with each value read,
 * so the order and number of reads matter in these tests.
 */
#include "effects/modulation/ModulationLfo.h"
#include "effects/modulation/SyncRateTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using enum LfoWaveform;

/// Frames a cycle, with the frequency at its default of 10 Hz.
constexpr int kCycle = 1024;

ModulationLfo lfoWith(LfoWaveform waveform) {
    ModulationLfo lfo;
    lfo.setSampleRate(10.0 * kCycle);
    lfo.setWaveform(waveform);
    return lfo;
}

// Returns the value of the last of these frames: skip(lfo, 100) reads 99 values and returns the
// 100th.
double skip(ModulationLfo& lfo, int frames) {
    while (--frames > 0)
        lfo.nextValue();
    return lfo.nextValue();
}

double sineAt(double cycles) {
    return std::sin(2 * std::numbers::pi * cycles);
}

TEST(ModulationLfo, DrawsEachWaveFromItsPhaseOffset) {
    const std::pair<LfoWaveform, double (*)(double)> waves[] = {
        {Sine, sineAt},
        {Triangle, [](double t) { return std::asin(sineAt(t)) * 2 / std::numbers::pi; }},
        {RampDown, [](double t) { return 1 - 2 * (t - std::ceil(t) + 1); }},
        {DoubleSine, [](double t) { return (sineAt(t) + sineAt(2 * t)) / 2; }},
        {AbsDoubleSine, [](double t) { return std::max(sineAt(t), -sineAt(t) / 2); }},
        {Square, [](double t) { return t - std::floor(t) < 0.5 ? 1.0 : -1.0; }},
        {LfoWaveform{8}, [](double) { return 0.0; }},
    };
    for (const auto& [waveform, valueAt] : waves) {
        for (const double offset : {0.0, 0.1, 0.3, 0.6, 0.9, 1.3}) {
            ModulationLfo lfo = lfoWith(waveform);
            lfo.setPhase(offset);
            for (int run = 0; run < 2; ++run, lfo.restart()) {
                // Starts at 1 because the first value read is already one frame past the offset.
                // 1.7 cycles take it over the wrap.
                for (int i = 1; i < 1.7 * kCycle; ++i) {
                    ASSERT_NEAR(lfo.nextValue(), valueAt(offset + double(i) / kCycle), 1e-6)
                        << "waveform " << int(waveform) << ", offset " << offset << ", frame " << i;
                    lfo.setWaveform(waveform);  // no restart
                }
            }
        }
    }
}

TEST(ModulationLfo, ShiftingARunningSineKeepsItsAmplitude) {
    ModulationLfo lfo = lfoWith(Sine);
    int frames = 0;
    for (const double offset : {0.25, 0.25, 0.9, 0.125, 0.5}) {
        lfo.setPhase(offset);
        frames += 333;
        // A new offset replaces the old one while the frames already run still count.
        EXPECT_NEAR(skip(lfo, 333), sineAt(offset + double(frames) / kCycle), 1e-6) << offset;
    }
}

TEST(ModulationLfo, RandomWavesDrawAFixedSequenceFourTimesACycle) {
    // 0xcac6 is 51910; the remainder 19910 less 16000 gives 3910, or 0.244375.
    constexpr double kFirst = (0xcac6 % 32000 - 16000) / 16000.0;
    // The first draw is the upper 16 bits of 3402002463; the second comes from the next state,
    // which wraps at 32 bits.
    constexpr double kSecond = (int((3402002463u * 778599259u + 1) >> 16) % 32000 - 16000) / 16000.0;

    ModulationLfo step = lfoWith(RandomStep);
    EXPECT_EQ(skip(step, kCycle / 4 - 1), 0);
    EXPECT_EQ(step.nextValue(), kFirst);
    step.restart();
    // A restart rewinds the cycle but neither the held value nor the sequence.
    EXPECT_EQ(skip(step, kCycle / 4 - 1), kFirst);
    EXPECT_EQ(step.nextValue(), kSecond);

    ModulationLfo ramp = lfoWith(RandomRamp);
    // 3/8 of a cycle is halfway through the second quarter, where the ramp climbs from 0 to the
    // first draw.
    EXPECT_NEAR(skip(ramp, kCycle * 3 / 8), kFirst / 2, 1e-12);
    EXPECT_NEAR(skip(ramp, kCycle / 4), (kFirst + kSecond) / 2, 1e-12);
}

TEST(ModulationLfo, FollowsTheTempoWhileSynced) {
    for (const auto& [code, hertz] :
         {std::pair{1, 0.125}, {2, 1 / 6.0}, {8, 8.0}, {14, 3.0}, {24, 16 / 3.0}, {25, 1.0}})
        EXPECT_NEAR(lfoSyncRate(code, 120), hertz, 1e-12) << code;

    ModulationLfo lfo = lfoWith(Sine);
    lfo.setSyncDivision(6);
    // Only the 300 is taken; the negative tempo and the NaN leave it in place.
    for (const double bpm : {300.0, -1.0, double(NAN)})
        lfo.setTempo(bpm);
    skip(lfo, 100);
    lfo.restartIfSynced();
    // 300 bpm gives 5 Hz here, half the default, so 100 frames cover 50/1024 of a cycle.
    EXPECT_NEAR(skip(lfo, 100), sineAt(50.0 / kCycle), 1e-9);
    lfo.setSyncDivision(0);
    lfo.setTempo(60);
    lfo.restartIfSynced();
    // Neither the tempo nor the restart acts without sync: the phase goes on from 50 to 100.
    EXPECT_NEAR(skip(lfo, 100), sineAt(100.0 / kCycle), 1e-9) << "free, at the last rate";
}

TEST(SyncRateTable, NamesAndTimesItsNotes) {
    const std::tuple<int, const char*, float> notes[] = {
        {0, "1/16", 5512}, {4, "1/1", 88200}, {14, "1/1D", 132300}, {24, "1/1T", 58800}, {19, "32/1D", 4233600}};
    char text[16];
    for (const auto& [code, name, samples] : notes) {
        // A value slightly below its code must still get that code's name.
        formatSyncRateName(code - 0.005f, text, true);
        EXPECT_STREQ(text, name);
        EXPECT_FLOAT_EQ(syncCodeRateHz(code, 120, 44100), 44100 / samples) << name;
    }
    formatOneDecimal(12.345f, text, true);
    EXPECT_STREQ(text, "12.3");
    formatOneDecimal(12.345f, {}, true);

    EXPECT_EQ(syncNoteSamples(120, 2, 44100), 22050);
    EXPECT_EQ(syncNoteSamples(120, 12, 44100), 88200);
    EXPECT_EQ(syncNoteSamples(0, 2, 44100), 1);
    // 128 beats of 60 seconds at 384000 Hz are about 2.9e9 samples.
    EXPECT_FLOAT_EQ(syncCodeRateHz(9, 1, 384000), 1.0f / (128 * 60)) << "more samples than an int holds";
    for (const float bpm : {0.0f, -120.0f, NAN})
        EXPECT_EQ(syncCodeRateHz(4, bpm, 44100), 0);
}

}  // namespace

/*
 * Plays audio through the whole impulse effect and checks what is heard after states, files and
 * parameters change. Most tests load a spike and look for its delayed, scaled copy in the output,
 * as a spike shows where and how loud an impulse is heard. Files load in the background, so a test
 * calls waitForLoad before it relies on the result. A replaced aligned operator new counts the
 * bytes asked for, and can be told to fail after a number of blocks. The last two tests run
 * loading against other threads and against closing the plug-in.
 */
#include "effects/impulse/CFXImpulse.h"

#include "CORE/Registry.h"
#include "effects/impulse/Impulses.h"
#include "framework/CSettingStore.h"
#include "support/native/CORE/FakeSystem.h"
#include "support/plugin_rig/PluginRig.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using enum Impulse::Parameter;

/// While this isn't negative, only so many more aligned blocks can be had.
std::atomic<int> alignedBlocksLeft{-1};
/// What the convolvers and their transforms have asked for.
std::atomic<int64_t> alignedBytes{0};

}  // namespace

// Replaces just the aligned form that doesn't throw, so other allocations keep working while this
// one fails. A refused request isn't added to the bytes. With alignedBlocksLeft at 2, two requests
// succeed and the third gets null.
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    if (alignedBlocksLeft == 0)
        return nullptr;
    if (alignedBlocksLeft > 0)
        --alignedBlocksLeft;
    alignedBytes += static_cast<int64_t>(size);
    return operator new(size, alignment);
}

namespace {

class Processor : public testing::Test, public Moxel::HostedPlugin {
protected:
    /// Wet only, with an envelope that leaves the impulse as it is.
    void load(const DecodedSamples& impulse, float preDelayMs = 0) {
        // A bare container without a parameters' record. The third value is the mix, at 1 for wet
        // only, and the fourth the pre-delay. The gain would be the sixteenth and isn't given.
        effect.loadState(containerOf(impulse, {1, 1, 1, preDelayMs, 1, 0, 1, 0, 1, 0, 0, 1, 1, 0, 1}));
    }

    DecodedSamples run(const DecodedSamples& input) {
        return inBlocks(input, {512}, [this](auto& in, auto& out, int n) { effect.process(in, out, nullptr, n); });
    }

    /// Where the impulse's highest peak is heard.
    int heardPeak() {
        // Starts from a reset, so that the tail of an earlier run isn't taken for the peak. One
        // later than 1000 frames would be missed.
        effect.reset();
        const std::vector<float> heard = run(spike(1000, 0, 1)).left;
        return static_cast<int>(std::ranges::max_element(heard) - heard.begin());
    }

    std::string textOf(uint32_t id) {
        std::array<char, 64> text{};
        parameter(id).formatValue(parameter(id).getValue(), text, kFormatUnit);
        return text.data();
    }

    CFXImpulse& effect = dynamic_cast<CFXImpulse&>(plugin().getEffect());
};

TEST_F(Processor, AShortHitAfterSilenceGetsItsReverbHoweverLate) {
    // The pre-delay of 1000 ms is 44100 frames, so the tail may last 84100; the 90000 silent
    // frames outlast it.
    load(spike(40000, 30000), 1000);
    run(DecodedSamples(90000));
    EXPECT_FALSE(effect.isTailActive());

    // The peak is due at frame 74100, just within the 75000 that are played.
    EXPECT_LT(distance(run(spike(75000, 0, 1)), spike(75000, 44100 + 30000, 0.5f * kWetScale)), 1e-6f);
    run(DecodedSamples(60000));
    EXPECT_FALSE(effect.isTailActive());
}

TEST_F(Processor, AProjectKeepsItsImpulseWhenTheFileIsGone) {
    {
        const TempFolder folder;
        effect.loadImpulseFile(writeWave(folder, "Gone.wav", stereoNoise(20000, 1), 48000));
        // The load has to finish inside this block, before the folder goes.
        effect.waitForLoad();
    }
    parameter(kImpulsePitch).setValue(-3);
    effect.impulseParameterChanged(kImpulsePitch);
    effect.reset();
    const Core::Bytes project = effect.saveState();
    const DecodedSamples original = run(spike(30000));
    // At 44100 Hz the file has 18375 frames, and three semitones down stretch them to about 21850.
    // Sound at frame 20000 proves that the pitch was applied before the comparison below relies on
    // it.
    ASSERT_NE(original.left[20000], 0.0f);

    // Another impulse in between makes sure that the sound comes from the restored project.
    load(spike(100));
    effect.loadState(project);
    EXPECT_EQ(effect.saveState(), project);
    EXPECT_LT(distance(run(spike(30000)), original), 1e-5f);
}

TEST_F(Processor, AStateIsRenderedOnceWithTheParametersThatStay) {
    load(stereoNoise(40000, 1));
    parameter(kImpulsePitch).setValue(-12);
    // What follows is one rendering at half speed, and its aligned bytes are the measure for the
    // restored state.
    alignedBytes = 0;
    effect.impulseParameterChanged(kImpulsePitch);
    const int64_t oneRendering = alignedBytes.exchange(0);
    effect.reset();
    const DecodedSamples heard = run(spike(90000));

    // The container's own parameters are those of a new instance, and the parameters' record overrules them.
    CSettingStore saved;
    ASSERT_TRUE(saved.parse(effect.saveState()));
    CSettingStore state;
    state.addData("IMPULSE", containerOf(stereoNoise(40000, 1), {}, "C:\\Rooms\\Noise.wav"));
    state.addData("PP_DATA", *saved.getData("PP_DATA"));
    load(spike(100));
    // Reset after the short impulse is loaded, so that its partitions don't count.
    alignedBytes = 0;
    effect.loadState(state.serialize());
    // Rendering first with the container's pitch and then with the record's would add the
    // partitions of another 40000 frames, far more than the tenth allowed here.
    EXPECT_LT(alignedBytes, oneRendering * 11 / 10);
    EXPECT_EQ(parameter(kImpulsePitch).getValue(), -12);
    effect.reset();
    EXPECT_LT(distance(run(spike(90000)), heard), 1e-6f);
}

TEST_F(Processor, ABareContainerBecomesPlainValues) {
    // This value must not outlast the load; 0 is expected afterwards.
    parameter(kHighBoost).setValue(6);
    effect.loadState(containerOf(spike(88200), {1, 1, 0.3f, 20, 1, 1, 0.5f, 0, 0, 0.25f, 0, 1, 0.5f, 0, 0, 2}));
    // The container's units are converted: an octave of 1 becomes 12 semitones, and a gain of 2
    // becomes 20 * log10(2) = 6.0206 dB.
    const std::pair<uint32_t, float> expected[] = {{kDryWet, 0.3f},        {kImpulsePitch, 12}, {kLowPass, 0.5f},
                                                   {kImpuseGain, 6.0206f}, {kMonoLevel, 1},     {kHighBoost, 0}};
    for (const auto& [id, value] : expected)
        EXPECT_NEAR(parameter(id).getValue(), value, 1e-4f) << id;

    // Two seconds, played twice as fast.
    EXPECT_EQ(textOf(kEnvAttackTime), "25.00%(@250.00ms)");
    EXPECT_EQ(textOf(kEnvReleaseTime), "50.00%(@625.00ms)");
    parameter(kEnvReleaseTime).setValue(1);
    EXPECT_EQ(textOf(kEnvReleaseTime), "100.00%(@1.00s)");
}

TEST_F(Processor, RefusesAStateWithAnythingThatItCannotTakeAndChangesNothing) {
    load(spike(100, 50));
    parameter(kEnvAttackTime).setValue(0.5f);
    const Core::Bytes before = effect.saveState();
    CSettingStore saved;
    ASSERT_TRUE(saved.parse(before));
    // These spans point into `saved`, which has to stay alive and unchanged while they are used.
    const Core::ByteSpan container = *saved.getData("IMPULSE"), parameters = *saved.getData("PP_DATA");
    const Core::ByteSpan cut = container.first(container.size() - 1);
    const auto storeOf = [](std::initializer_list<std::pair<const char*, Core::ByteSpan>> records) {
        CSettingStore store;
        for (const auto& [name, data] : records)
            store.addData(name, data);
        return store.serialize();
    };

    const std::pair<const char*, Core::Bytes> refused[] = {
        {"no state at all", {'I', 'M'}},
        {"a cut container", {cut.begin(), cut.end()}},
        {"a container of more than five minutes", containerOf(DecodedSamples(CImpulseEngine::kMaxImpulseFrames + 1))},
        {"a store without either record", storeOf({{"OTHER", parameters}})},
        {"a cut impulse", storeOf({{"IMPULSE", cut}, {"PP_DATA", parameters}})},
        {"cut parameters", storeOf({{"IMPULSE", container}, {"PP_DATA", parameters.first(parameters.size() - 1)}})},
    };
    for (const auto& [what, state] : refused) {
        EXPECT_FALSE(effect.loadState(state)) << what;
        // Comparing whole states also catches a refusal that comes after part of the state was
        // taken.
        EXPECT_EQ(effect.saveState(), before) << what;
    }
    // The parameters' record is enough by itself; the impulse may be absent.
    EXPECT_TRUE(effect.loadState(storeOf({{"PP_DATA", parameters}})));
}

TEST_F(Processor, WhereverMemoryRunsOutTheOldImpulsePlaysOn) {
    const TempFolder folder;
    const std::string longer = writeWave(folder, "Longer.wav", spike(17000, 9));
    load(spike(100, 5));
    // Each round lets one more block through than the last, so the failure moves through every
    // aligned request of a load. The loop ends when a load leaves part of its allowance unused.
    for (int failures = 0;; ++failures) {
        alignedBlocksLeft = failures;
        effect.loadImpulseFile(longer);
        effect.waitForLoad();
        // The limit is lifted here as well, so that playing below isn't hit by it.
        if (alignedBlocksLeft.exchange(-1) > 0)
            break;
        // Every failed round adds one box. A load that uses its allowance exactly succeeds without
        // one, and then the new peak at 9 is expected rather than the old one at 5.
        const bool failed = std::ssize(FakeSystem::shownBoxes()) == failures + 1;
        ASSERT_LT(distance(run(spike(200, 0, 1)), spike(200, failed ? 5 : 9, 0.5f * kWetScale)), 1e-5f) << failures;
    }
    // Guards against a load that hardly uses the counted allocations, which would end the loop
    // early and prove little.
    ASSERT_GT(FakeSystem::shownBoxes().size(), 40u);
    EXPECT_EQ(FakeSystem::shownBoxes().front().caption, "Error");
    EXPECT_EQ(FakeSystem::shownBoxes().front().text, "Error while loading impulse-data");
}

TEST_F(Processor, AFileLoadsWhileOthersWaitAndTheLastWordWins) {
    const TempFolder folder;
    const std::string near = writeWave(folder, "Near.wav", spike(100, 10));
    const std::string far = writeWave(folder, "Far.wav", spike(90000, 300));
    load(spike(100, 5));
    const Core::Bytes project = effect.saveState();

    // Of two choices the later one.
    effect.loadImpulseFile(far);
    effect.loadImpulseFile(near);
    effect.waitForLoad();
    EXPECT_EQ(heardPeak(), 10);

    // A state restored while a file loads, however far the load has got.
    effect.loadImpulseFile(far);
    effect.loadState(project);
    effect.waitForLoad();
    EXPECT_EQ(heardPeak(), 5);
    EXPECT_EQ(effect.saveState(), project);

    // A rendering while a file loads applies to the file: half the speed, twice as late.
    effect.loadImpulseFile(far);
    parameter(kImpulsePitch).setValue(-12);
    effect.impulseParameterChanged(kImpulsePitch);
    effect.waitForLoad();
    EXPECT_EQ(heardPeak(), 600);
    EXPECT_FALSE(effect.isLoading());
}

TEST_F(Processor, OnlyTrueInCapitalsKeepsTheWorker) {
    const std::string key = Core::productRegistryKey();
    EXPECT_TRUE(effect.isThreaded());
    FakeSystem::setRegistryValue(FakeSystem::Hive::kUser, key, "THREADING", "true");
    // The setting is read when an instance is made; anything but "TRUE" turns the worker off and
    // is written back as "FALSE".
    EXPECT_FALSE(std::make_unique<CFXImpulse>()->isThreaded());
    EXPECT_EQ(FakeSystem::registryValue(FakeSystem::Hive::kUser, key, "THREADING"), "FALSE");
}

// There is little to compare here: the test passes if no thread crashes or hangs, and a race
// detector can watch it. The host's thread sets `done` after twelve rounds, which also ends the
// audio thread and the loop below.
TEST(ImpulseThreads, ImpulsesAndStatesChangeWhileAudioRunsAndTheEditorDraws) {
    Moxel::PluginRig rig;
    auto& effect = dynamic_cast<CFXImpulse&>(rig.plugin().getEffect());
    const Core::Bytes states[] = {containerOf(stereoNoise(30000, 1)), containerOf(spike(100)), effect.saveState()};
    std::atomic<bool> done{false};
    std::jthread audio([&] {
        while (!done)
            rig.play(0.5f, 0.25f, 20);
    });
    std::jthread host([&] {
        for (int round = 0; round < 12; ++round) {
            effect.loadState(states[round % 3]);
            rig.parameter(kPreDelay).setValue(static_cast<float>(round));
            effect.saveState();
        }
        done = true;
    });
    const TempFolder folder;
    const std::string room = writeWave(folder, "Room.wav", stereoNoise(50000, 2));
    for (int round = 0; !done; ++round) {
        effect.setThreaded(!effect.isThreaded());
        effect.impulseParameterChanged(kImpulsePitch);
        if (round % 4 == 0)
            effect.loadImpulseFile(room);
        rig.tick();
    }
    // The folder is destroyed before the threads and the rig, so the last load must be over by
    // then.
    effect.waitForLoad();
}

TEST(ImpulseThreads, APlugInClosedWhileAFileLoadsLeavesNothingBehind) {
    const TempFolder folder;
    const std::string room = writeWave(folder, "Room.wav", stereoNoise(300000, 3));
    for (int round = 0; round < 6; ++round) {
        Moxel::PluginRig rig;
        auto& effect = dynamic_cast<CFXImpulse&>(rig.plugin().getEffect());
        effect.loadImpulseFile(room);
        if (round % 2 == 1)
            rig.reopen();
        // The number of ticks, from 0 to 5, varies how far the load has got when the rig is
        // destroyed at the end of the round. The folder outlives each rig, so the file stays
        // readable throughout.
        rig.tick(round);
    }
}

}  // namespace

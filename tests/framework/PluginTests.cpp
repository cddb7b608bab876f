/*
 * Tests the whole plugin as a host sees it: input gain, effect, limiter, output gain, bypass,
 * meters, parameter queue and chunks. The fixture is itself the host, receiving latency reports
 * and edits, and it hands the plugin a FakeEditor through FakeEditorLibrary. Most tests set
 * parameters, render a constant or an impulse and look at samples beyond kLatency, since the
 * limiter's delay applies even when it is off. create() replaces the plugin, so the pointers and
 * references taken from the previous one end there.
 */
#include "FakeEditor.h"
#include "framework/CGrendlowe_NerraPlugin.h"
#include "framework/CSettingStore.h"
#include "framework/EffectFactory.h"
#include "framework/PluginDescriptor.h"
#include "support/allocation/AllocationCounter.h"
#include "support/no_editor/NoEditor.h"
#include "support/test_effect/Stereo.h"
#include "support/test_effect/TestEffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>
#include <xmmintrin.h>

namespace {

using Central = CGrendlowe_NerraPlugin;

/// An editor view that is nothing but the preset name.
struct NameKeeper : IEffectEditor {
    // The name lives in storage, to which the parameter writes directly; a name longer than 31
    // characters is cut.
    explicit NameKeeper(CInsertFX*) {
        name.setDisplayType(DisplayType::Text);
        name.setTextBuffer(storage);
    }
    // Requires that the object was made with new, and nothing may use it afterwards.
    void forget() { delete this; }
    std::string getPresetName() const override { return name.getText(); }
    void setPresetName(const char* text) override { name.setValueFromText(text); }

    // Declared before the parameter that points to it, so it is destroyed after it.
    char storage[32] = "";
    ParameterProperty name;
};

/// Its feedback runs away when it hears a sample of 2, and holds on until it is reset.
struct RunawayEffect : CInsertFX {
    RunawayEffect() { finishConstruction(); }
    void render(const Block& block) override {
        for (int i = 0; i < block.frames; ++i) {
            // Once set, the flag outlasts the block, so only onReset() brings the sound back.
            isRunaway = isRunaway || block.in.left[i] == 2.0f;
            block.out.left[i] = block.out.right[i] = isRunaway ? INFINITY : block.in.left[i];
        }
    }
    void onReset() override {
        isRunaway = false;
        ++resets;
    }

    bool isRunaway = false;
    int resets = 0;
};

// The argument is a delay in milliseconds: 2.5 ms make 110 frames at 44100 Hz and 120 at 48000 Hz.
std::unique_ptr<CInsertFX> createLateEffect() {
    return std::make_unique<TestEffect>(2.5f);
}

}  // namespace

// DescribePlugin() and CreatePluginInstance() are given no description by the first test, yet it
// is this one's id and side-chain that they report.
constinit const Deliverable kDeliverable{.name = "YOX Test",
                                         .uniqueId = Core::fourCC("Test"),
                                         .createEffect = createInsertFX<EffectWithEditor<TestEffect, NameKeeper>>,
                                         .hasSideChainInput = true};

namespace {

struct Plugin : testing::Test, NerraCallback {
    static constexpr int kLatency = 89;

    Plugin() {
        // Set before create(), so that the plugin finds the factory when it wants its editor. The
        // plugin owns the editor; the fixture keeps only a plain pointer, which follows each new
        // plugin.
        library.createEditor = [this](Central&) {
            auto made = std::make_unique<FakeEditor>();
            editor = made.get();
            return made;
        };
        create(kDeliverable);
    }

    void create(const Deliverable& deliverable) { plugin = std::make_unique<Central>(this, deliverable); }
    ParameterProperty& parameter(uint32_t id) { return *plugin->findParameterById(id); }
    void set(uint32_t id, float value) { parameter(id).setValue(value); }
    // The cast holds only while the plugin runs a TestEffect, so not with RunawayEffect.
    int effectResets() { return static_cast<TestEffect&>(plugin->getEffect()).resetCount; }

    Core::Bytes chunk() {
        void* data = nullptr;
        const int size = plugin->getChunk(&data);
        // Copies the bytes, since getChunk() only lends the plugin's memory and tests use a chunk
        // after that plugin is gone.
        return {static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size};
    }

    /// As a wrapper does with the changes that it has queued.
    void processWithQueue(AudioBlock& block) {
        int remaining = block.frameCount;
        // Has to come before the loop, as it moves the changes to their grid points, for which it
        // needs the block's transport and full length.
        plugin->alignParameterChanges(block, remaining);
        for (; remaining > 0; remaining -= block.frameCount) {
            block.frameCount = remaining;
            // Applies what is due now and shortens frameCount to end at the next change. At least
            // one frame must remain, or the loop would not end.
            plugin->applyDueParameterChanges(block.frameCount);
            plugin->process(block);
            // Moves the buffers and the transport on to the next piece. It must leave frameCount
            // alone, because the loop subtracts it from the rest only after this.
            block.advance(block.frameCount, plugin->getSampleRate());
        }
        plugin->clearParameterChanges();
    }

    bool setLatency(int samples) override {
        reportedLatency = samples;
        return true;
    }
    void performEdit(int hostIndex, float normalized) override { edits.emplace_back(hostIndex, normalized); }

    int reportedLatency = 0;
    std::vector<std::pair<int, float>> edits;
    FakeEditorLibrary library;
    FakeEditor* editor = nullptr;
    // The last member, so it is destroyed first, while the library and the fields that its
    // callbacks write to still exist.
    std::unique_ptr<Central> plugin;
};

TEST(PluginLibrary, DescribesItselfAndWorksWithoutHostOrEditor) {
    PluginDescriptorList list;
    // Describing twice into the same list must still give one entry.
    ASSERT_EQ(DescribePlugin(DescribePlugin(list)).getCount(), 1);
    EXPECT_EQ(list.get(0)->uniqueId, 0x54657374);
    EXPECT_TRUE(list.get(0)->sideChain);

    // Without the fixture there is neither a host nor a fake editor here, and bypassing must work
    // all the same.
    const std::unique_ptr<NerraOS> plugin(CreatePluginInstance(nullptr, 0));
    plugin->setBypass(true);
    EXPECT_EQ(render(*plugin, Stereo(100, 0.5f)).left.back(), 0.5f);
    EXPECT_STREQ(plugin->getHostInterfaceName(), "NO_CALLBACK");
}

TEST_F(Plugin, ListsItsOwnParametersBehindTheEffectsAndReportsOnlyVisibleEdits) {
    std::string ids;
    for (int i = 0; i < plugin->getHostParameterCount(); ++i)
        ids += plugin->getHostParameter(i)->getIdString() + std::string(" ");
    EXPECT_EQ(ids,
              "#FX#kPad1FX0Gain #FX#kPad1FX0Tone _kInputGain _kOutputGain _kLimiterEnable _kLimiterRelease kBypass ");

    // The effect's source is not in the list above, so the host is not told. The other edit
    // arrives with index 3, the place of _kOutputGain in that list.
    EXPECT_FALSE(plugin->performEdit(&parameter(TestEffect::kSource)));
    EXPECT_TRUE(plugin->performEdit(&parameter(0x004F474E)));
    EXPECT_EQ(edits, (decltype(edits){{3, 0.5f}}));
}

TEST_F(Plugin, LimitsBetweenTheEffectAndTheOutputGain) {
    set(Central::kInputGain, 2);
    set(TestEffect::kGain, 4);
    set(Central::kOutputGain, 0.5f);
    // 0.5 * 2 * 4 reaches the limiter as 4 and leaves it as 1, and only then is it halved. If the
    // output gain came first, the limiter would see 2 and the result would be near 1.
    EXPECT_NEAR(render(*plugin, Stereo(8000, 0.5f)).left.back(), 0.5f, 1e-3);
    EXPECT_NEAR(plugin->getGainReduction(), 0.25f, 1e-3);

    set(Central::kLimiterEnable, 0);
    // The same gains without limiting: 4 * 0.5 = 2.
    EXPECT_EQ(render(*plugin, Stereo(200, 0.5f)).left.back(), 2.0f);
    EXPECT_EQ(plugin->getGainReduction(), 1.0f);

    create({.createEffect = createInsertFX<TestEffect>, .hasOutputLimiterStage = false});
    EXPECT_EQ(render(*plugin, Stereo(200, 3)), Stereo(200, 3)) << "without the stage: neither limited nor delayed";
    plugin->setBypass(true);
    // The input is silent, so the 3 at the last delayed frame comes from the block before: the
    // bypass path was fed while it was not in use.
    EXPECT_EQ(render(*plugin, Stereo(200)).left[kLatency - 1], 3);
}

TEST_F(Plugin, GainsRampExceptAcrossAReset) {
    set(Central::kInputGain, 0.5f);
    // The reset makes the input gain jump to 0.5, while the output gain, set after it, has to
    // glide there from 1.
    plugin->reset();
    set(Central::kOutputGain, 0.5f);
    // The distance to the target shrinks by 0.995 per frame, and frame 89 is the 90th step: 0.5 +
    // 0.5 * 0.637 = 0.818.
    const double outputGain = 0.5 + 0.5 * std::pow(0.995, kLatency + 1);
    EXPECT_NEAR(render(*plugin, Stereo(100, 1)).left[kLatency], 0.5 * outputGain, 1e-5);
}

TEST_F(Plugin, TheTrueDelayIsTheReportedLatencyOnEveryPath) {
    // The limiter's share is 89 frames scaled by the rate and rounded down, the effect's is 2.5
    // ms. The limiter's share stays when it is off or bypassed, so the host's compensation remains
    // right.
    const std::pair<float, int> latencies[] = {
        {44100, 89 + 110}, {48000, 96 + 120}, {96000, 193 + 240}, {384000, 774 + 960}};
    const std::pair<uint32_t, float> paths[] = {
        {Central::kLimiterEnable, 1}, {Central::kLimiterEnable, 0}, {Central::kBypass, 1}};
    for (const auto& [rate, latency] : latencies) {
        for (const auto& [id, value] : paths) {
            create({.createEffect = createLateEffect});
            plugin->setSampleRate(rate);
            set(id, value);
            EXPECT_EQ(reportedLatency, latency);
            // The 2000 frames have room for the longest delay, 774 + 960 = 1734.
            EXPECT_EQ(render(*plugin, Stereo::impulse(2000, 0.5f)).right[latency], 0.5f) << rate << ' ' << id;
        }
    }
}

TEST_F(Plugin, SwitchingToBypassIsSeamlessAndOnlyAChangeResets) {
    create({.createEffect = createLateEffect});
    editor->open(nullptr);
    // Longer than the whole delay of 89 + 110 = 199 frames, so every delay line is full and the
    // next block starts with sound.
    render(*plugin, Stereo(300, 0.5f));
    // Taken only now, as creating the plugin may reset the effect as well.
    const int resets = effectResets();

    set(Central::kBypass, 0);
    set(Central::kLimiterEnable, 1);
    // Both parameters had these values already. A reset would empty the delay lines and show as
    // zeros at the start.
    EXPECT_EQ(render(*plugin, Stereo(300, 0.5f)), Stereo(300, 0.5f));
    EXPECT_EQ(effectResets(), resets);

    set(Central::kOutputGain, 0);
    set(Central::kBypass, 1);
    // The output gain of 0 must not touch the bypassed sound, and the bypass path must carry on
    // without a gap.
    EXPECT_EQ(render(*plugin, Stereo(300, 0.5f)), Stereo(300, 0.5f));
    EXPECT_EQ(effectResets(), resets + 1);
    EXPECT_TRUE(editor->showsBypass);
}

TEST_F(Plugin, TheSideChainIsTheSecondPairOrElseTheUngainedInput) {
    set(TestEffect::kSource, 1);
    set(Central::kInputGain, 0);
    // Source 1 makes the effect play its side-chain. With a single input pair this is the input
    // before the gain, so a gain of 0 does not silence it.
    EXPECT_EQ(render(*plugin, Stereo(100, 0.5f)).left.back(), 0.5f);

    Stereo audio(100, 0.5f), key(100, 0.25f);
    AudioBlock block = audio.inPlaceBlock();
    // The index uses the old count, so the key becomes the second pair and the count then includes
    // it.
    block.inputs[block.inputPairCount++] = key.view(0, 100);
    plugin->process(block);
    EXPECT_EQ(audio.left.back(), 0.25f);
}

TEST_F(Plugin, MetersHoldThePeaksSinceTheyWereLastRead) {
    using Levels = Central::Levels;
    Stereo audio(200);
    // The peaks are in different frames and one is negative: each channel is measured by itself
    // and by magnitude.
    audio.left[0] = -0.25f;
    audio.right[1] = 0.125f;
    set(TestEffect::kGain, 2);
    render(*plugin, audio);
    EXPECT_EQ(plugin->getInputLevels(), (Levels{0.25f, 0.125f}));
    EXPECT_EQ(plugin->getOutputLevels(), (Levels{0.5f, 0.25f}));
    // Reading a meter also sets it back to zero.
    EXPECT_EQ(plugin->getInputLevels(), Levels{});

    editor->open(nullptr);
    plugin->setBypass(true);
    render(*plugin, audio);
    EXPECT_EQ(plugin->getInputLevels(), (Levels{0.25f, 0.125f}));
    // Bypassed, the effect's gain of 2 no longer shows in the output.
    EXPECT_EQ(plugin->getOutputLevels(), (Levels{0.25f, 0.125f}));
    EXPECT_EQ(plugin->getInputLevels(), Levels{});
    // Two blocks of 200 frames were rendered, but the editor was closed during the first.
    EXPECT_EQ(editor->framesHeard, 200) << "only while open";
}

TEST_F(Plugin, QueuedChangesLandOnTheirFrames) {
    // Offsets outside the block are moved to its first or last frame. With grid 2 the change waits
    // for the next beat: a beat has 1024 samples at this tempo and the block starts 256 before
    // one, so offset 100 becomes frame 256.
    const struct {
        int offset, grid, frame;
    } cases[] = {{0, -1, 0}, {100, -1, 100}, {9999, -1, 511}, {-5, -1, 0}, {100, 2, 256}};
    for (const auto& c : cases) {
        create({.createEffect = createInsertFX<TestEffect>, .hasOutputLimiterStage = false});
        NerraOS::setParameterGrid(c.grid);
        // Must never be heard: the later change of the same parameter replaces it, so no frame has
        // a gain of 0.
        plugin->queueParameterChange(&parameter(TestEffect::kGain), 0, 50);
        plugin->queueParameterChange(&parameter(TestEffect::kTone), 1, 300);
        plugin->queueParameterChange(&parameter(TestEffect::kGain), 0.5f, c.offset);

        Stereo audio(512, 1);
        AudioBlock block = audio.inPlaceBlock();
        block.transport = {.samplePosition = 1024 - 256, .tempo = 60 * 44100 / 1024.0f, .playing = true};
        processWithQueue(block);
        // The grid is shared by all plugins, so it must be put back before other tests run.
        NerraOS::setParameterGrid(NerraOS::kNoGrid);
        EXPECT_EQ(std::ranges::count(audio.left, 1), c.frame);
        // Position 0.5 of the gain is a factor of 2, which doubles the frames from the change
        // onwards.
        EXPECT_EQ(std::ranges::count(audio.left, 2), 512 - c.frame);
        EXPECT_EQ(parameter(TestEffect::kTone).getValue(), 20000);
    }

    plugin->queueParameterChange(&parameter(TestEffect::kGain), 1, 50);
    // Applies the waiting changes without any audio.
    plugin->flushParameterChanges();
    EXPECT_EQ(parameter(TestEffect::kGain).getValue(), 4);
}

TEST_F(Plugin, AChunkRestoresEverything) {
    for (int i = 0; i < plugin->getParameterCount(); ++i)
        plugin->getParameter(i)->setNormalizedValue(0.3f);
    plugin->getEffect().setCurrentPresetName("Warm");
    const Core::Bytes saved = chunk();

    CSettingStore store;
    store.parse(saved);
    EXPECT_TRUE(Core::asText(store.getData("FX_DATA").value()).starts_with("ppCh"));
    EXPECT_EQ(store.getString("PRESET_NAME"), "Warm");

    create(kDeliverable);
    plugin->setChunk(saved.data(), static_cast<int>(saved.size()));
    // A chunk cut to 60 bytes, then none at all. The comparison below covers both.
    plugin->setChunk(saved.data(), 60);
    plugin->setChunk(nullptr, -1);
    EXPECT_TRUE(plugin->isBypassed());
    EXPECT_EQ(chunk(), saved) << "damaged chunks change nothing";

    void* own = nullptr;
    const int size = plugin->getChunk(&own);
    set(TestEffect::kGain, 0);
    // Passes the plugin its own memory, which setChunk() must be able to read while it may be
    // about to replace that memory.
    EXPECT_TRUE(plugin->setChunk(own, size));
    EXPECT_EQ(chunk(), saved);
}

TEST_F(Plugin, AChunkIsTakenWholeOrNotAtAll) {
    set(TestEffect::kGain, 3);
    plugin->getEffect().setCurrentPresetName("Kept");
    const Core::Bytes saved = chunk();
    CSettingStore store;
    store.parse(saved);
    // Only a view into the store, which therefore has to stay alive until the copy is made.
    const Core::ByteSpan effectState = *store.getData("FX_DATA");
    Core::Bytes otherVersion(effectState.begin(), effectState.end());
    otherVersion[24 + 3] = 1;  // version 0x1000000
    const auto chunkOf = [](std::initializer_list<std::pair<const char*, Core::ByteSpan>> records) {
        CSettingStore made;
        for (const auto& [name, data] : records)
            made.addData(name, data);
        // Every made-up chunk carries a valid name, so one that was applied in part would show as
        // "Refused" in place of "Kept".
        made.addString("PRESET_NAME", "Refused");
        return made.serialize();
    };

    const std::pair<const char*, Core::Bytes> refused[] = {
        {"no effect state", chunkOf({})},
        {"an effect state that is none", chunkOf({{"FX_DATA", Core::asBytes("rubbish")}})},
        {"an effect state of another version", chunkOf({{"FX_DATA", otherVersion}})},
        {"a cut chunk", {saved.begin(), saved.end() - 1}},
    };
    for (const auto& [what, bytes] : refused) {
        EXPECT_FALSE(plugin->setChunk(bytes.data(), static_cast<int>(bytes.size()))) << what;
        EXPECT_EQ(chunk(), saved) << what;
    }
}

TEST_F(Plugin, APresetSetsTheBypassButLeavesGainsAndLimiter) {
    set(Central::kBypass, 1);
    set(Central::kInputGain, 2);
    // The effect's state also holds the plugin's own parameters, here the bypass and the input
    // gain of 2.
    const Core::Bytes preset = plugin->getEffect().saveState();

    create(kDeliverable);
    set(Central::kInputGain, 0.5f);
    plugin->getEffect().loadPreset(preset);
    // A preset is a sound to try within the present setup, so it takes the bypass along but not
    // the gain. loadState() with the same bytes restores the gain too.
    EXPECT_TRUE(plugin->isBypassed());
    EXPECT_EQ(parameter(Central::kInputGain).getValue(), 0.5f);

    plugin->getEffect().loadState(preset);
    EXPECT_EQ(parameter(Central::kInputGain).getValue(), 2);
}

TEST_F(Plugin, AResetRecoversFromGarbage) {
    for (float garbage : {NAN, INFINITY, -INFINITY, 1e30f}) {
        // The limiter with a fixed release, with the automatic one, and switched off, since each
        // may hold on to a bad value in its own way.
        for (const auto& [limiterOn, release] : {std::pair{1.0f, 45.0f}, {1.0f, 1.0f}, {0.0f, 45.0f}}) {
            create(kDeliverable);
            set(Central::kLimiterEnable, limiterOn);
            set(Central::kLimiterRelease, release);
            render(*plugin, Stereo(500, garbage));
            plugin->reset();
            const Stereo output = render(*plugin, Stereo(500, 0.5f));
            // Exactly the delay is silent. Together with the count below this accounts for all 500
            // frames, so neither a leftover nor a gap can hide.
            EXPECT_EQ(std::ranges::count(output.left, 0.0f), kLatency) << garbage;
            // The soft clip may still be letting go, as after any loud passage.
            const auto isSignal = [](float sample) { return sample > 0.3f && sample <= 0.5f; };
            EXPECT_EQ(std::ranges::count_if(output.left, isSignal), 500 - kLatency) << garbage;
        }
    }
}

TEST_F(Plugin, SilencesGarbageWithoutAResetAndNothingElse) {
    // From the host, in the input and the side-chain: gone before the effect, the limiter or a meter sees it.
    for (const float garbage : {NAN, INFINITY, -INFINITY, 1e30f, -1e4f}) {
        for (const float source : {0.0f, 1.0f}) {
            create(kDeliverable);
            set(Central::kLimiterEnable, 0);
            set(TestEffect::kSource, source);
            Stereo audio(300, 0.5f), key(300, 0.25f), expected(300, source == 0 ? 0.5f : 0.25f);
            (source == 0 ? audio : key).left[100] = garbage;
            (source == 0 ? audio : key).right[200] = garbage;
            // Only the bad sample of the one channel becomes 0; the other channel keeps its sound
            // in that frame.
            expected.left[100] = expected.right[200] = 0.0f;
            AudioBlock block = audio.inPlaceBlock();
            block.inputs[block.inputPairCount++] = key.view(0, 300);
            plugin->process(block);
            // The output is late by kLatency, so it is compared from there with the start of what
            // is expected.
            EXPECT_TRUE(std::equal(audio.left.begin() + kLatency, audio.left.end(), expected.left.begin()) &&
                        std::equal(audio.right.begin() + kLatency, audio.right.end(), expected.right.begin()))
                << garbage << " in the " << (source == 0 ? "input" : "side-chain");
            EXPECT_EQ(plugin->getInputLevels(), (Central::Levels{0.5f, 0.5f})) << garbage;
            EXPECT_EQ(plugin->getOutputLevels(), (Central::Levels{expected.left.back(), expected.right.back()}))
                << garbage;
        }
    }
    create(kDeliverable);
    set(Central::kLimiterEnable, 0);
    set(TestEffect::kGain, 4);
    // 9999 passes while -1e4 above does not, so the bound on the input lies between them. The
    // product may exceed it.
    EXPECT_EQ(render(*plugin, Stereo(100, 9999.0f)).left.back(), 4 * 9999.0f) << "loud, but finite";
    set(Central::kBypass, 1);
    Stereo bypassed(300, 0.5f);
    bypassed.left[100] = NAN;
    bypassed = render(*plugin, bypassed);
    EXPECT_EQ(bypassed.left[kLatency + 100], 0.0f) << "bypassed";
    EXPECT_EQ(bypassed.left[kLatency + 101], 0.5f) << "bypassed";

    // From the effect: silenced, and the chain starts afresh with the next block.
    for (const float limiterOn : {0.0f, 1.0f}) {
        create({.createEffect = createInsertFX<RunawayEffect>});
        set(Central::kLimiterEnable, limiterOn);
        Stereo audio(512, 0.125f);
        audio.left[10] = 2.0f;
        const Stereo output = render(*plugin, audio);
        // The effect is infinite from frame 10 to the end of the block, and all of that has to be
        // silent in both limiter settings.
        EXPECT_TRUE(
            std::all_of(output.left.begin() + kLatency + 10, output.left.end(), [](float x) { return x == 0; }));
        const auto& effect = static_cast<RunawayEffect&>(plugin->getEffect());
        const int resets = effect.resets;
        const Stereo after = render(*plugin, Stereo(512, 0.125f));
        // One reset, made when the next block begins. Without it the effect would stay infinite.
        EXPECT_EQ(effect.resets, resets + 1);
        EXPECT_NEAR(after.left.back(), 0.125f, 1e-6f);
        // The limiter never saw the infinite samples, or it would still be turning down.
        EXPECT_EQ(plugin->getGainReduction(), 1.0f);
    }
}

TEST_F(Plugin, KeepsDenormalsAndGivesTheHostItsFloatModeBack) {
    constexpr unsigned kFlushToZero = 0x9FC0;
    const Stereo denormal(100, 1e-39f);
    set(TestEffect::kGain, 2);
    const unsigned mode = _mm_getcsr();
    // Plays a host that has set its thread to flush denormals.
    _mm_setcsr(kFlushToZero);
    const Stereo output = render(*plugin, denormal);
    const unsigned afterwards = _mm_getcsr();
    // Has to come before the comparison, since in the host's mode both of its sides could count as
    // zero.
    _mm_setcsr(mode);
    EXPECT_EQ(afterwards, kFlushToZero);
    EXPECT_GT(output.left.back(), 1e-39f);
}

TEST_F(Plugin, ProcessingAndNotifyingAllocateNothing) {
    Stereo audio(2000, 3);
    editor->open(nullptr);
    // Created after the audio and the open editor, whose allocations are not to be counted.
    const AllocationCounter allocations;
    // The positions switch everything to its top, then to its bottom, and finally set values that
    // are there already.
    for (float position : {1.0f, 0.0f, 0.0f}) {
        for (int i = 0; i < plugin->getParameterCount(); ++i)
            plugin->queueParameterChange(plugin->getParameter(i), position, 100 * i);
        plugin->reset();
        AudioBlock block = audio.inPlaceBlock();
        processWithQueue(block);
    }
    EXPECT_EQ(allocations.count(), 0);

    const Stereo heap(1);
    StereoBuffer aligned;
    aligned.allocate(1);
    // Proves that the counter works, as one that counted nothing would have passed the check
    // above.
    EXPECT_EQ(allocations.count(), 4) << "the counter sees both kinds of allocation";
}

/// A host may announce a size that no memory holds. What is prepared is bounded, and a longer block is played as
/// the blocks of that bound would be.
TEST_F(Plugin, PreparesABoundedBlockSizeAndPlaysLongerBlocksInPiecesOfIt) {
    constexpr int kBound = NerraOS::kMostPreparedFrames;
    Stereo input(2 * kBound + 100);
    // The channels differ in sign, so mixing them up would be noticed.
    for (size_t i = 0; i < input.left.size(); ++i)
        input.left[i] = -(input.right[i] = static_cast<float>(i % 1000) / 2000.0f);

    const auto bounded = std::make_unique<Central>(this, kDeliverable);
    bounded->setBlockSize(kBound);
    Stereo expected = input;
    for (int start = 0; start < expected.frames(); start += kBound) {
        AudioBlock block = expected.inPlaceBlock();
        // Starts from a fresh block each time and skips the frames already done, in the transport
        // as well as in the buffers.
        block.advance(start, bounded->getSampleRate());
        block.frameCount = std::min(kBound, expected.frames() - start);
        bounded->process(block);
    }

    plugin->setBlockSize(std::numeric_limits<int>::max());
    EXPECT_EQ(plugin->getBlockSize(), kBound);
    // The bound has to reach the effect too, not only the plugin.
    EXPECT_EQ(plugin->getEffect().getBlockSize(), kBound);
    EXPECT_EQ(render(*plugin, input), expected);
}

using PluginThreads = Plugin;

TEST_F(PluginThreads, StateParametersAndEditorChangeWhileAudioRuns) {
    struct Control : ParameterChangeListener {
        void parameterChanged(ParameterProperty* changed) override { shown = changed->getValue(); }
        // Atomic, because notifications come from whichever thread changes the gain.
        std::atomic<float> shown;
    };
    const Core::Bytes initial = chunk();
    const auto repeat = [](auto step) {
        return std::jthread([step] {
            for (int i = 0; i < 200; ++i)
                step(i);
        });
    };
    {
        // Declared first and so destroyed last: the three other threads are joined after their 200
        // rounds, and only then is this one asked to stop. Audio thus runs through all their
        // changes.
        const std::jthread audio([&](std::stop_token stop) {
            while (!stop.stop_requested())
                EXPECT_TRUE(std::isfinite(render(*plugin, Stereo(64, 0.9f)).left[0]));
        });
        const auto automation = repeat([&](int round) {
            for (int i = 0; i < plugin->getParameterCount(); ++i)
                plugin->getParameter(i)->setNormalizedValue(static_cast<float>((round + i) % 3) / 2);
        });
        const auto host = repeat([&](int) {
            // Only this thread takes chunks while the others run, as the memory lent by getChunk()
            // is the plugin's own.
            chunk();
            plugin->setChunk(initial.data(), static_cast<int>(initial.size()));
        });
        const auto gui = repeat([&](int) {
            const auto control = std::make_unique<Control>();
            editor->open(nullptr);
            parameter(TestEffect::kGain).addListener(control.get(), true);
            plugin->getEffect().loadPreset(plugin->getEffect().saveState());
            plugin->getEffect().setCurrentPresetName("Edited");
            // Must come before the control is destroyed at the end of the round. It waits for a
            // call still running on another thread, so none can reach a deleted listener.
            parameter(TestEffect::kGain).removeListener(control.get());
            editor->close();
        });
    }
    // With all threads gone, restoring the first chunk must give exactly that chunk again, so the
    // turmoil left nothing behind.
    plugin->setChunk(initial.data(), static_cast<int>(initial.size()));
    EXPECT_EQ(chunk(), initial);
    set(Central::kLimiterEnable, 0);
    EXPECT_EQ(render(*plugin, Stereo(200, 0.25f)).left.back(), 0.25f);
}

}  // namespace

/*
 * Plays the part of an AAX host for the wrapper. The fixture registers the library that the Probe
 * describes, takes its last effect in one layout and starts an instance on it. The tests send
 * parameter updates, chunks, audio records and editor windows through that instance and read from
 * Probe::current what arrived at the plug-in. A test that needs another library or layout calls
 * reopen() first, since both are settled when the instance is made. The transport is shared: a
 * test changes the fixture's member and the next block follows it.
 */
#include "host/AaxInstance.h"
#include "hosts/Probe.h"
#include "platform/aax/AAX_CString.h"

#include <gtest/gtest.h>

#include <limits>
#include <thread>

using namespace Aax;
using Host::AaxInstance;
using Host::Samples;

namespace {

using Texts = std::vector<std::string>;
using Field = Host::AaxField;

constexpr AAX_EStemFormat kMono = AAX_eStemFormat_Mono;
constexpr AAX_EStemFormat kStereo = AAX_eStemFormat_Stereo;
// This field is the four-byte port that carries the master bypass to the audio side as 0 or 1.
constexpr int32_t kBypassField = 0;

class AaxWrapper : public testing::Test {
protected:
    // The set-up is a method of its own because ASSERT_EQ returns from the function it stands in,
    // which does not compile in a constructor.
    AaxWrapper() { reopen({}); }

    void reopen(const Probe::Library& library, AAX_EStemFormat input = kStereo, AAX_EStemFormat output = kStereo) {
        // The instance goes first, because it was built from an effect of the collection that
        // emplace() destroys below.
        instance.reset();
        // DescribePlugin() reads the library during the registration, so it has to be in place by
        // then.
        Probe::library() = library;
        IPluginDefinition* definition = nullptr;
        ASSERT_EQ(ACFRegisterPlugin(&collection.emplace(), &definition), 0);
        instance.emplace(effect(), effect().component(input, output), 48000.0, transport);
    }

    // With several plug-ins this is the last one, so a test puts the plug-in it looks at at the
    // end of its list.
    const Host::AaxEffect& effect() { return collection->effects.back(); }
    IEffectParameters& parameters() { return instance->parameters(); }
    // Needs a living instance, as the pointer is null once the newest Probe is gone.
    static Probe& probe() { return *Probe::current; }

    Result update(const char* id, double value, UpdateSource source = UpdateSource::Unspecified) {
        return parameters().UpdateParameterNormalizedValue(id, value, source);
    }

    // The -1 lies outside the normalized range, so it shows when the call has written nothing.
    double valueOf(const char* id) {
        double value = -1.0;
        parameters().GetParameterNormalizedValue(id, &value);
        return value;
    }

    std::string masterBypass() {
        AAX_CString id;
        parameters().GetMasterBypassParameter(&id);
        return id.Get();
    }

    // Input and output share their buffers, so the samples are replaced and a second call works on
    // the results of the first. The frame count is that of the left channel, and the right one
    // must be at least as long.
    void processInPlace(Samples& left, Samples& right, const float* sideChain = nullptr) {
        instance->process({{left.data(), right.data()}, {left.data(), right.data()}, int(left.size()), {sideChain}});
    }

    // Members are destroyed in reverse order, so the instance goes before the collection and the
    // transport it was built with.
    Host::Transport transport;
    std::optional<Host::AaxCollection> collection;
    std::optional<AaxInstance> instance;
};

TEST_F(AaxWrapper, DescribesAnEffectInThreeLayouts) {
    reopen({.plugins = {{.uniqueId = 'Prb1', .name = "Echo Box"}}});
    EXPECT_EQ(std::tuple(collection->manufacturer, collection->package, collection->packageVersion, effect().id),
              std::tuple("pannifold Audio", "Echo Box", 1u, "com.drumlocke.echo_box"));
    // The name is given in shrinking forms: 14 characters in full, then 12 without the two small
    // vowels at the ends of the words' stems, then 10 without the spaces as well.
    EXPECT_EQ(effect().names, (Texts{"Echo Box (AAX)", "Echo Box (AAX)", "Echo Box (AAX)", "Ech Bx (AAX)", "EchBx(AAX)",
                                     "EchBx(AAX)"}));
    EXPECT_EQ(effect().category, Category{0});

    using enum Field::Kind;
    // The keys are the indices of the pointers in a process record. Later tests rely on three of
    // them: 1 leads to the input channels, 3 to the index of the side chain and 8 to the slot with
    // the instance's address.
    const std::map<int32_t, Field> fields{
        {0, {Port, 4}},   {1, {AudioIn}},    {2, {AudioOut}},   {3, {Private, 4}},
        {4, {Frames}},    {5, {SampleRate}}, {6, {Private, 4}}, {7, {Transport, 0, "Transport"}},
        {8, {Private, 8}}};
    ASSERT_EQ(effect().components.size(), 3u);
    // The layouts are mono to mono, mono to stereo and stereo to stereo. Property 13 has to tell
    // them apart, so the index is added to the plug-in's id, which gives 'Prb1', 'Prb2' and
    // 'Prb3'.
    for (const auto& [index, input, output] : {std::tuple{0, 1, 1}, {1, 1, 65538}, {2, 65538, 65538}}) {
        const std::map<Property, int32_t> properties{{Property{11}, 'jSon'},         {Property{12}, 'Prb1'},
                                                     {Property{13}, 'Prb1' + index}, {Property{51}, input},
                                                     {Property{52}, output},         {Property{60}, 1}};
        EXPECT_EQ(effect().components[index].properties, properties);
        EXPECT_TRUE(effect().components[index].fields == fields);
    }
}

TEST_F(AaxWrapper, ASecondPluginIsAnInstrumentThatGetsMidi) {
    reopen({.plugins = {{.name = "Probe"}, {.name = "Organ", .outputPairs = 2, .type = PluginType::OtherInstrument}}});
    EXPECT_EQ(std::tuple(collection->package, collection->effects.size()), std::tuple("Probe", 2u));
    EXPECT_EQ(effect().category, Category{2048});
    ASSERT_EQ(effect().components.size(), 2u);
    EXPECT_EQ(effect().components[0].fields.at(6).name, "OrganMidi In");
    // The first of the two output pairs is the main output, so only the second gets an auxiliary
    // one, and only in the first layout.
    EXPECT_EQ(effect().components[0].auxOutputs, Texts{"Organ Out2"});
    EXPECT_EQ(effect().components[1].auxOutputs, Texts{});

    Samples left(16), right(16);
    // 0x91 is a note-on in the second MIDI channel, and the timestamp 5 has to come back as the
    // sample offset. The list stays filled after a block, so two blocks bring two events.
    instance->midi = {{.mTimestamp = 5, .mData = {0x91, 60, 127}}};
    processInPlace(left, right);
    processInPlace(left, right);
    ASSERT_EQ(probe().midi.size(), 2u);
    const MidiEvent& event = probe().midi.back();
    EXPECT_EQ(std::tuple(event.sampleOffset, event.type, event.note), std::tuple(5, MidiEvent::kNoteOn, 60));
}

TEST_F(AaxWrapper, TheLibraryReportsFailuresAndCountsItsObjects) {
    struct Full : Host::AaxCollection {
        AAX_IEffectDescriptor* NewDescriptor() override { return nullptr; }
    } full;
    struct Unfinished : Host::AaxCollection {
        IPluginDefinition* GetDefinition() override { return nullptr; }
    } unfinished;
    struct Throwing : Host::AaxCollection {
        AAX_IEffectDescriptor* NewDescriptor() override { throw std::bad_alloc(); }
    } throwing;
    IPluginDefinition* definition = nullptr;
    EXPECT_EQ(ACFRegisterPlugin(&full, &definition), -20004);
    // The package has its name although no effect could be described.
    EXPECT_EQ(full.package, "Probe");
    EXPECT_EQ(ACFRegisterPlugin(&unfinished, &definition), -20004);
    // An exception must not leave the library's entry point, so it comes back as a result code.
    // The cast is there because this literal does not fit into a signed 32-bit number.
    EXPECT_EQ(static_cast<uint32_t>(ACFRegisterPlugin(&throwing, &definition)), 0x8000FFFF);

    // A pointer that is not null beforehand shows that the refusal clears it.
    void* factory = this;
    EXPECT_EQ(ACFGetClassFactory(&full, nullptr, nullptr, &factory), -20009);
    EXPECT_EQ(factory, nullptr);

    // The GUI object counts beside the parameters object, which makes two. Both go with the
    // instance, and only then may the library be unloaded.
    instance->gui();
    EXPECT_EQ(ACFCanUnloadNow(&full), 2);
    instance.reset();
    EXPECT_EQ(ACFCanUnloadNow(&full), 0);
    EXPECT_EQ(Probe::current, nullptr);
}

TEST_F(AaxWrapper, AnInstanceThatIsNotInitialisedDoesNothing) {
    // Comes from the effect's creator, like an instance of the host, but nothing initialises it.
    const Ref<IEffectParameters> fresh(static_cast<IEffectParameters*>(effect().creators.at(Creator{0})()));
    uint32_t size = 0;
    EXPECT_EQ(fresh->GetChunkSize('jSON', &size), -20004);
    EXPECT_NE(fresh->UpdateParameterNormalizedValue("MasterBypassID", 1.0, {}), 0);

    // One call with three records: that instance's, one without an instance, and a running one's.
    Samples audio{0.25f}, output{0.0f};
    auto* const running =
        static_cast<void**>(instance->prepareRecord({{audio.data(), audio.data()}, {output.data(), output.data()}, 1}));
    void *address = nullptr, *noAddress = nullptr;
    // Field 8 of a record points to a slot that holds an instance's address. This slot gets the
    // address of the uninitialised instance, and the other one stays null.
    fresh->ResetFieldData(8, &address, sizeof(address));
    // The copies keep the first eight pointers of the running record and differ from it only in
    // field 8.
    std::vector<void*> idle(running, running + 9), empty = idle;
    idle[8] = &address;
    empty[8] = &noAddress;
    // The running record comes last, so it is reached only if the two before it are passed over
    // without ending the loop.
    void* const records[] = {idle.data(), empty.data(), running};
    effect().component(kStereo, kStereo).process(std::begin(records), std::end(records));
    EXPECT_EQ(probe().calls.size(), 1u);
    EXPECT_EQ(output, audio);
}

TEST_F(AaxWrapper, SplitsLongBlocksAndMovesTheTransportOn) {
    transport = {.tempo = 90.0, .position = 8000};  // a beat has 32000 frames
    Samples left(2500, 0.25f), right(2500, -0.5f);
    // A normalized 1 is the top of the range 0 to 2, so the gain doubles the samples.
    update("kGain", 1.0);
    processInPlace(left, right);
    EXPECT_EQ(std::pair(left, right), std::pair(Samples(2500, 0.5f), Samples(2500, -1.0f)));

    // The 2500 frames are played as 1024, 1024 and 452. The pieces start at 8000, 9024 and 10048,
    // which leaves 24000, 22976 and 21952 frames to the next beat.
    ASSERT_EQ(probe().calls.size(), 3u);
    for (const auto& [index, frames] : {std::pair{0, 1024}, {1, 1024}, {2, 452}}) {
        const auto& [length, time, sideChain] = probe().calls[index];
        const int position = 8000 + 1024 * index;
        EXPECT_EQ(std::tuple(length, time.samplePosition, time.samplesToNextBeat),
                  std::tuple(frames, position, 32000 - position));
        EXPECT_NEAR(time.ppqPosition, position / 32000.0, 1e-12);
        EXPECT_EQ(std::tuple(time.tempo, time.playing, time.timeSigNumerator), std::tuple(90.0f, true, 4));
    }

    probe().calls.clear();
    // The plug-in's own limit lies below 1024 and therefore sets the size of the pieces. A
    // position below zero is reported as 0, in samples and in beats.
    probe().subBlockLimit = 1000;
    transport.position = -500;
    processInPlace(left, right);
    const Probe::Call& first = probe().calls.at(0);
    EXPECT_EQ(std::tuple(first.frames, first.transport.samplePosition, first.transport.ppqPosition),
              std::tuple(1000, 0.0, 0.0));
    EXPECT_EQ(std::tuple(probe().getSampleRate(), probe().getHostTempo()), std::tuple(48000.0f, 90.0f));
}

TEST_F(AaxWrapper, EveryLayoutFindsItsChannelsAndTheSideChain) {
    Samples sideChain(1500, 0.75f);
    // The Probe notes only the first side-chain sample of each piece. Sample 1024 opens the second
    // piece, so its different value shows whether the side-chain pointer moves on with the audio.
    sideChain[1024] = 0.125f;
    // Stereo doubles its own right channel. From mono to stereo the left input is heard on both
    // sides, as 2 * 0.25. From mono to mono the right buffer is not touched and keeps its -0.5.
    for (const auto& [input, output, expectedRight] :
         {std::tuple{kStereo, kStereo, -1.0f}, {kMono, kStereo, 0.5f}, {kMono, kMono, -0.5f}}) {
        reopen({.plugins = {{.name = "Probe", .sideChain = true}}}, input, output);
        EXPECT_EQ(effect().component(input, output).properties.at(Property{116}), 1);
        update("kGain", 1.0);
        Samples left(1500, 0.25f), right(1500, -0.5f);
        processInPlace(left, right, sideChain.data());
        EXPECT_EQ(std::pair(left, right), std::pair(Samples(1500, 0.5f), Samples(1500, expectedRight)));

        // The block above took two calls, of 1024 and 476 frames, so the third call is the first
        // one without a side chain.
        processInPlace(left, right);
        const auto& calls = probe().calls;
        EXPECT_EQ(std::tuple(calls.at(0).sideChain, calls.at(1).sideChain, calls.at(2).sideChain),
                  std::tuple(0.75f, 0.125f, -1.0f));
    }
}

/// The host's input array ends with its side-chain channel; behind it lies a canary, which no index may reach.
TEST_F(AaxWrapper, TakesTheSideChainOnlyFromWithinTheHostsChannels) {
    // The Probe notes -1 when it gets no second input pair.
    constexpr float kCanary = 9.0f, kNone = -1.0f;
    constexpr int32_t kHuge = std::numeric_limits<int32_t>::max(), kTiny = std::numeric_limits<int32_t>::min();
    Samples main(1, 0.25f), right(1, -0.5f), sideChain(1, 0.75f), canary(1, kCanary), output(2);
    // Index 0 gives no side chain. The highest index that is taken equals the number of main
    // channels, 2 for stereo and 1 for mono, because the side chain follows them directly. One
    // more would read the canary. The extreme values would expose a bounds check whose own
    // arithmetic overflows.
    for (const auto& [input, index, heard] : {std::tuple{kStereo, 0, kNone},
                                              {kStereo, 1, -0.5f},
                                              {kStereo, 2, 0.75f},
                                              {kStereo, 3, kNone},
                                              {kStereo, -1, kNone},
                                              {kStereo, kHuge, kNone},
                                              {kStereo, kTiny, kNone},
                                              {kMono, 1, 0.75f},
                                              {kMono, 2, kNone},
                                              {kMono, kHuge, kNone}}) {
        reopen({.plugins = {{.name = "Probe", .sideChain = true}}}, input, kStereo);
        const bool isStereo = input == kStereo;
        float* channels[] = {main.data(), isStereo ? right.data() : sideChain.data(),
                             isStereo ? sideChain.data() : canary.data(), isStereo ? canary.data() : nullptr};
        auto* const record = static_cast<void**>(
            instance->prepareRecord({{main.data(), right.data()}, {&output[0], &output[1]}, 1, {sideChain.data()}}));
        // The replacements come after prepareRecord(), which fills the record. Field 1 is itself
        // the array of channel pointers, while field 3 points to the index.
        record[1] = channels;
        *static_cast<int32_t*>(record[3]) = index;
        void* const records[] = {record};
        effect().component(input, kStereo).process(std::begin(records), std::end(records));
        EXPECT_EQ(probe().calls.at(0).sideChain, heard) << (isStereo ? "stereo, " : "mono, ") << index;
    }
}

TEST_F(AaxWrapper, MirrorsTheParametersWithTheFrameworksBypassAsMaster) {
    int32_t count = 0;
    ParameterInfo info{};
    parameters().GetNumberOfParameters(&count);
    parameters().GetParameterInfo(0, &info);
    EXPECT_EQ(std::tuple(count, std::string(info.name), info.defaultNormalized, info.steps),
              std::tuple(2, "kGain", 0.5, 128));

    // The plug-in's own bypass serves as the master, so no other one is added, and the id
    // "MasterBypassID" is refused below.
    EXPECT_EQ(masterBypass(), "kBypass");
    EXPECT_EQ(instance->fieldValue(kBypassField), 0);
    update("kBypass", 1.0);
    EXPECT_EQ(std::tuple(probe().bypass.getValue(), instance->fieldValue(kBypassField)), std::tuple(1.0f, 1));
    EXPECT_NE(update("MasterBypassID", 1.0), 0);
    EXPECT_FALSE(probe().isBypassed());

    // An update from this source is answered with success but changes nothing: the bypass stays at
    // 1 although 0 was sent.
    EXPECT_EQ(update("kBypass", 0.0, UpdateSource{2}), 0);
    EXPECT_EQ(std::tuple(probe().bypass.getValue(), instance->fieldValue(kBypassField)), std::tuple(1.0f, 1));
}

TEST_F(AaxWrapper, AddsAMasterBypassWhereThereIsNoneAndSavesOnlyThatAmongTheControls) {
    reopen({.hasBypass = false});
    EXPECT_EQ(masterBypass(), "MasterBypassID");
    update("kGain", 1.0);
    // 0.3 already counts as on, so the value is not rounded at one half.
    update("MasterBypassID", 0.3);
    EXPECT_EQ(std::tuple(probe().isBypassed(), instance->fieldValue(kBypassField)), std::tuple(true, 1));
    const Host::Bytes controls = instance->chunk('elck');
    const Core::ByteSpan data = AaxInstance::dataOf(controls);

    reopen({.hasBypass = false});
    // A chunk that lacks its last byte is refused as a whole and leaves the bypass as it was.
    EXPECT_NE(instance->setChunk('elck', data.first(data.size() - 1)), 0);
    EXPECT_FALSE(probe().isBypassed());
    EXPECT_EQ(instance->setChunk('elck', data), 0);
    // The gain stood at 2 when the controls were saved. It is at its default of 1 here, so this
    // chunk does not carry it.
    EXPECT_EQ(std::tuple(probe().isBypassed(), probe().gain.getValue()), std::tuple(true, 1.0f));
}

TEST_F(AaxWrapper, IgnoresTheEchoOfAnEditButNotAnotherThread) {
    Texts heard;
    instance->onEdit = [&](Host::Edit::Kind kind, const char* id, double) {
        heard.push_back(std::to_string(static_cast<int>(kind)) + id);
        // The temporary thread joins at the end of this statement, so its update runs from start
        // to finish while performEdit() for the gain has not yet returned.
        if (kind == Host::Edit::Kind::Perform)
            std::jthread([&] { update("kBypass", 1.0); });
    };
    // The Probe has no parameter 2, so the gestures for it must not reach the host.
    for (const int index : {0, 2}) {
        probe().beginEdit(index);
        probe().performEdit(index, 0.25f);
        probe().endEdit(index);
    }
    EXPECT_EQ(heard, (Texts{"0kGain", "1kGain", "2kGain"}));
    // An echo that was applied would have set the gain to 0.25 of its range, which is 0.5. The
    // bypass came from the other thread and has to be taken.
    EXPECT_EQ(std::tuple(probe().gain.getValue(), probe().bypass.getValue()), std::tuple(1.0f, 1.0f));
}

TEST_F(AaxWrapper, TheStateIsASecondChunk) {
    int32_t count = 0, later = 0;
    parameters().GetNumberOfChunks(&count);
    EXPECT_EQ(count, 2);
    for (const auto& [index, expected, result] : {std::tuple{0, 'elck', 0}, {1, 'jSON', 0}, {2, 0, -20006}}) {
        // The refused index writes 0, which the -1 set here tells apart from an id left alone.
        int32_t id = -1;
        EXPECT_EQ(parameters().GetChunkIDFromIndex(index, &id), result);
        EXPECT_EQ(id, expected);
    }
    // The number grows with each query, even if nothing was changed in between.
    parameters().GetNumberOfChanges(&count);
    parameters().GetNumberOfChanges(&later);
    EXPECT_EQ(later, count + 1);

    update("kGain", 0.75);
    // The Probe's float comes last, behind two integers and two text fields of 16 and 32 bytes. A
    // normalized 0.75 in the range 0 to 2 makes it 1.5.
    Core::ByteWriter expected;
    expected.write<int32_t>(4);
    expected.write<int32_t>(1);
    expected.field("", 16);
    expected.field("NerraOSChunk", 32);
    expected.write<float>(1.5f);
    const Host::Bytes chunk = instance->chunk('jSON');
    EXPECT_EQ(chunk, expected.take());

    reopen({});
    EXPECT_EQ(instance->setChunk('jSON', AaxInstance::dataOf(chunk)), 0);
    EXPECT_EQ(std::tuple(probe().gain.getValue(), valueOf("kGain")), std::tuple(1.5f, 0.75));
}

TEST_F(AaxWrapper, RefusesAStaleOrImpossibleChunk) {
    struct {
        AAX_SPlugInChunk head{};
        char room[4]{};
    } chunk;
    // No size has been asked for yet, so there is nothing to hand out. The second attempt fails
    // because setChunk() has replaced the state since chunk() fetched it.
    EXPECT_EQ(parameters().GetChunk('jSON', &chunk.head), -20008);
    instance->setChunk('jSON', AaxInstance::dataOf(instance->chunk('jSON')));
    EXPECT_EQ(parameters().GetChunk('jSON', &chunk.head), -20008);

    // A negative size must be refused before it can turn into a huge unsigned length.
    chunk.head.fSize = -4;
    for (const int32_t id : {'jSON', 'elck'})
        EXPECT_EQ(parameters().SetChunk(id, &chunk.head), -20008);
}

TEST_F(AaxWrapper, OpensTheEditorInAWindowAndReportsItsSizeOnce) {
    int window = 0;
    const ProbeEditor& editor = probe().probeEditor();
    // Without an open editor the timer reports no size, or the count in the first round would be
    // 2.
    instance->gui().TimerWakeup();
    for (size_t round = 1; round <= 2; ++round) {
        instance->showEditorIn(&window);
        EXPECT_EQ(editor.parent, &window);
        // Two wake-ups after one opening add a single size, so the number of sizes equals the
        // round. The editor's 700.6 by 400.2 is cut to whole pixels.
        instance->gui().TimerWakeup();
        instance->gui().TimerWakeup();
        ASSERT_EQ(instance->viewSizes.size(), round);
        EXPECT_EQ(std::pair(instance->viewSizes.back().width, instance->viewSizes.back().height), std::pair(700, 400));
        instance->showEditorIn(nullptr);
        EXPECT_FALSE(editor.isOpen());
    }
    // A window of another container type is not passed on to the editor.
    instance->showEditorIn(&window, ContainerType{1});
    EXPECT_FALSE(editor.isOpen());
}

TEST_F(AaxWrapper, AnOpenEditorKeepsItsInstanceAlive) {
    int window = 0;
    instance->showEditorIn(&window);
    // The instance gives up its parameters object here, but the GUI object with the open editor
    // still keeps the Probe alive until reset().
    instance->releaseParameters();
    ASSERT_NE(Probe::current, nullptr);
    instance.reset();
    EXPECT_EQ(Probe::current, nullptr);
}

}  // namespace

// What a host and the plug-in agree on before audio flows: channel arrangements, the processing switch, the programs
// that a host lists and the states that it restores.

#include "host/MemoryStream.h"
#include "host/Vst2Plugin.h"
#include "host/Vst3Plugin.h"
#include "platform/vst3/Text.h"
#include "suite/Row.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

namespace Suite {
namespace {

using namespace Host;

// Drives the built VST 2.4 and VST 3 libraries through their raw interfaces, as a host would. The
// arrangement tests propose channel layouts, check that a refusal leaves the reported layout
// alone, and play blocks through guarded pointer arrays to catch writes beyond the channels
// passed. The program test gathers a list of names from both formats and compares them. The state
// test first has a well-formed frame accepted, then requires that the damaged ones be refused and
// leave the saved state as it was.
constexpr int kFrames = 512;
// Fills the guard block and also the outputs before playing. It can be represented exactly as a
// float, so comparing whole blocks for equality is sound.
constexpr float kCanary = 1234.5f;

/// Channels as a host hands them over: each a block of its own, and one more pointer behind the array, to a canary
/// block that the plug-in must neither read into its output nor write.
class HostChannels {
public:
    // The pointers lead into blocks that this object owns, so a copy's pointers would still lead
    // to the blocks of the original.
    explicit HostChannels(int channels, float fill = 0.25f)
        : samples(static_cast<size_t>(channels), Samples(kFrames, fill)) {
        for (Samples& channel : samples)
            pointers.push_back(channel.data());
        // With two channels the array has three entries, and index 2 is the canary. A plug-in that
        // takes one channel too many lands in memory that the test can inspect, not behind the end
        // of the array.
        pointers.push_back(canary.data());
    }

    float** array() { return pointers.data(); }
    // Leaves the canary out, so the last real channel is at count() - 1.
    int count() const { return static_cast<int>(samples.size()); }
    bool canaryIntact() const { return canary == Samples(kFrames, kCanary); }
    /// False while it still holds what it was filled with.
    bool written(int channel, float fill) const {
        // One changed sample is enough. Silence counts as written too, as long as the fill was not
        // zero, which is why outputs start out filled with the canary value.
        return samples[static_cast<size_t>(channel)] != Samples(kFrames, fill);
    }

private:
    std::vector<Samples> samples;
    Samples canary = Samples(kFrames, kCanary);
    std::vector<float*> pointers;
};

/// A speaker arrangement with room for all of its speakers, which are left blank.
std::vector<int32_t> arrangementOf(int channels) {
    constexpr int kWordsPerSpeaker = 112 / 4;
    constexpr int32_t kCustom = -2;
    // Two header words, the type and the channel count, come before 28 words for each speaker:
    // stereo takes 2 + 28 * 2 = 58 words, and no channels at all just the 2.
    std::vector<int32_t> words(2 + kWordsPerSpeaker * static_cast<size_t>(channels));
    // Zero channels also goes out as the custom type, with a count of 0.
    words[0] = channels == 1 ? Vst2::kArrangementMono : channels == 2 ? Vst2::kArrangementStereo : kCustom;
    words[1] = channels;
    return words;
}

TEST(Vst2Arrangements, AreMonoOrStereoAndNoChannelBeyondThemIsTouched) {
    Vst2Plugin plugin(libraryPath(kRow.name, Format::Vst2));
    Vst2::AEffect& effect = plugin.effectRecord();
    // Copied before anything is proposed, because the record is the plug-in's own and is read
    // again after each proposal.
    const int announcedInputs = effect.numInputs;
    ASSERT_EQ(std::tuple(announcedInputs, effect.numOutputs), std::tuple(kRow.hasSideChain ? 4 : 2, 2));

    struct Case {
        int inputs, outputs;
        bool accepted;
    };
    // The last row is 4 in, 2 out for a plug-in with a side chain; for the others it repeats 2 in,
    // 2 out.
    const Case kCases[] = {{6, 6, false},
                           {8, 8, false},
                           {1000, 1000, false},
                           {2, 6, false},
                           {6, 2, false},
                           {3, 2, false},
                           {0, 2, false},
                           {2, 0, false},
                           {1, 1, true},
                           {1, 2, true},
                           {2, 1, true},
                           {2, 2, true},
                           {announcedInputs, 2, true}};
    for (const auto& [inputs, outputs, accepted] : kCases) {
        std::vector<int32_t> input = arrangementOf(inputs), output = arrangementOf(outputs);
        // The plug-in is switched off while the arrangement is proposed and on again before blocks
        // are played.
        plugin.dispatch(Vst2::effMainsChanged, 0, 0);
        // The input arrangement travels as an integer in the value argument and the output one in
        // the pointer argument. The answer is compared with a bool, so acceptance has to be
        // exactly 1.
        EXPECT_EQ(
            plugin.dispatch(Vst2::effSetSpeakerArrangement, 0, reinterpret_cast<int64_t>(input.data()), output.data()),
            accepted)
            << inputs << " in, " << outputs << " out";
        // The announced counts stay even when mono is accepted: an arrangement changes how many
        // pointers the host passes, not what the record says.
        EXPECT_EQ(std::tuple(effect.numInputs, effect.numOutputs), std::tuple(announcedInputs, 2));
        plugin.dispatch(Vst2::effMainsChanged, 0, 1);

        // After a refusal the host passes what was announced.
        HostChannels in(accepted ? inputs : effect.numInputs), out(accepted ? outputs : effect.numOutputs, kCanary);
        for (int block = 0; block < 4; ++block)
            effect.processReplacing(&effect, in.array(), out.array(), kFrames);
        // After 1 in, 1 out is accepted, index 1 of both arrays is already the canary, so a
        // plug-in that still went by its two announced outputs would overwrite it.
        EXPECT_TRUE(in.canaryIntact() && out.canaryIntact()) << inputs << " in, " << outputs << " out";
        // First and last cover all outputs, since no case plays more than two; with one output
        // both checks look at the same channel.
        EXPECT_TRUE(out.written(0, kCanary) && out.written(out.count() - 1, kCanary))
            << inputs << " in, " << outputs << " out";
    }
}

/// Speakers, as VST 3 counts them.
constexpr Vst3::SpeakerArrangement k51 = 0x3F, kNone = 0;

TEST(Vst3Arrangements, AreMonoOrStereoOnEachBus) {
    using namespace Vst3;
    Vst3Plugin plugin(libraryPath(kRow.name, Format::Vst3));
    IAudioProcessor& processor = plugin.processor();
    IComponent& component = plugin.component();
    // VST 3 lets a host change bus arrangements only while the component is inactive.
    component.setActive(false);

    using Buses = std::vector<SpeakerArrangement>;
    struct Case {
        Buses inputs, outputs;
        bool accepted;
    };
    // The cases run in order on one instance, so each starts from the layout that the last
    // accepted one left behind.
    std::vector<Case> cases{{{kStereo}, {kStereo}, true},
                            {{kMono}, {kMono}, true},
                            {{kMono}, {kStereo}, true},
                            {{kStereo}, {kMono}, true},
                            {{k51}, {k51}, false},
                            {{kStereo}, {k51}, false},
                            {{k51}, {kStereo}, false},
                            {{0x7}, {kStereo}, false},
                            {{kNone}, {kStereo}, false},
                            {{kStereo}, {kNone}, false},
                            {{kStereo}, {kStereo, kStereo}, false}};
    // A side chain may be mono, stereo or without speakers, while the main input may not go
    // without. A plug-in that has no side chain must refuse a second input bus.
    if (kRow.hasSideChain)
        cases.insert(cases.end(), {{{kStereo, kMono}, {kStereo}, true},
                                   {{kMono, kStereo}, {kMono}, true},
                                   {{kStereo, kNone}, {kStereo}, true},
                                   {{kStereo, k51}, {kStereo}, false},
                                   {{kStereo, kStereo}, {k51}, false}});
    else
        cases.push_back({{kStereo, kMono}, {kStereo}, false});

    const int32_t inputBuses = component.getBusCount(kAudio, kInput);
    // The input buses come first and the single output last: with a side chain, 0 is the main
    // input, 1 the side chain and 2 the output.
    Buses held(static_cast<size_t>(inputBuses) + 1);
    for (const auto& [inputs, outputs, accepted] : cases) {
        const std::string shown = testing::PrintToString(inputs) + " to " + testing::PrintToString(outputs);
        for (size_t bus = 0; bus < held.size(); ++bus)
            processor.getBusArrangement(bus < static_cast<size_t>(inputBuses) ? kInput : kOutput,
                                        bus < static_cast<size_t>(inputBuses) ? static_cast<int32_t>(bus) : 0,
                                        &held[bus]);
        EXPECT_EQ(processor.setBusArrangements(inputs.data(), static_cast<int32_t>(inputs.size()), outputs.data(),
                                               static_cast<int32_t>(outputs.size())) == kResultOk,
                  accepted)
            << shown;

        // What the buses report afterwards: the new arrangements, or the old ones untouched.
        for (int32_t bus = 0; bus <= inputBuses; ++bus) {
            const BusDirection direction = bus < inputBuses ? kInput : kOutput;
            const int32_t index = bus < inputBuses ? bus : 0;
            const Buses& asked = bus < inputBuses ? inputs : outputs;
            SpeakerArrangement expected = held[static_cast<size_t>(bus)];
            // A host may pass fewer arrangements than there are buses. With a side chain,
            // {kStereo} alone says nothing about bus 1, which is then expected to keep what it
            // held.
            if (accepted && static_cast<size_t>(index) < asked.size())
                expected = asked[static_cast<size_t>(index)];
            SpeakerArrangement now = 0;
            BusInfo info{};
            processor.getBusArrangement(direction, index, &now);
            component.getBusInfo(kAudio, direction, index, &info);
            // Each set bit is one speaker, so the channel count has to equal the number of bits:
            // 0x3F gives 6 and kNone gives 0.
            EXPECT_EQ(std::tuple(now, info.channelCount), std::tuple(expected, std::popcount(expected)))
                << shown << ", bus " << bus;
        }
    }

    // A stereo host whose arrays have a canary behind them: nothing beyond the channels passed is touched.
    plugin.prepare(kDefaultRate, kFrames);
    HostChannels in(2), sideChain(2, 0.5f), out(2, kCanary);
    AudioBusBuffers inputBuffers[] = {{2, 0, in.array()}, {2, 0, sideChain.array()}};
    AudioBusBuffers outputBuffers{2, 0, out.array()};
    // Two input buffers are always there, but the bus count passed here tells how many are valid;
    // without a side chain the second is not announced.
    ProcessData data{kRealtime, kSample32, kFrames, inputBuses, 1, inputBuffers, &outputBuffers};
    for (int block = 0; block < 4; ++block)
        EXPECT_EQ(processor.process(&data), kResultOk);
    EXPECT_TRUE(in.canaryIntact() && sideChain.canaryIntact() && out.canaryIntact());
    EXPECT_TRUE(out.written(0, kCanary) && out.written(1, kCanary));
}

TEST(Vst3Processing, IsSwitchedOnAndOffWithoutComplaint) {
    Vst3Plugin plugin(libraryPath(kRow.name, Format::Vst3));
    // The sequence includes switching off before it was ever on, and switching on twice; such
    // redundant calls have to be answered with success too.
    for (const Vst3::Bool on : {0, 1, 1, 0})
        EXPECT_EQ(plugin.processor().setProcessing(on), Vst3::kResultOk) << int{on};
}

/// The programs that a VST 3 host lists: those of the program list of the program-change parameter's unit, or else
/// one for each step of that parameter, named by its texts.
std::vector<std::string> listedPrograms(Vst3Plugin& plugin) {
    using namespace Vst3;
    IEditController& controller = plugin.controller();
    std::vector<Vst3::ParameterInfo> changes;
    for (int32_t index = 0; index < controller.getParameterCount(); ++index) {
        Vst3::ParameterInfo info{};
        if (controller.getParameterInfo(index, &info) == kResultOk && (info.flags & kIsProgramChange) != 0)
            changes.push_back(info);
    }
    // This does not end the search: with several such parameters the failure is recorded and the
    // first one is used.
    EXPECT_LE(changes.size(), 1u) << "program-change parameters";
    if (changes.empty())
        return {};
    const Vst3::ParameterInfo& change = changes.front();

    std::vector<std::string> names;
    // The unit interface is optional. Without it the loop below does not run and the names come
    // from the parameter's steps.
    const auto units = query<IUnitInfo>(&controller);
    UnitInfo unit{};
    for (int32_t index = 0; units && index < units->getUnitCount(); ++index)
        if (units->getUnitInfo(index, &unit) == kResultOk && unit.id == change.unitId)
            for (int32_t list = 0; list < units->getProgramListCount(); ++list) {
                ProgramListInfo info{};
                if (units->getProgramListInfo(list, &info) != kResultOk || info.id != unit.programListId)
                    continue;
                for (int32_t program = 0; program < info.programCount; ++program) {
                    String128 name{};
                    EXPECT_EQ(units->getProgramName(info.id, program, name), kResultOk);
                    names.push_back(narrow(name));
                }
                // The first matching list settles the answer even if it holds no programs; the
                // steps below serve only when no list matched.
                return names;
            }
    // A step count of 3 means four values, at 0, 1/3, 2/3 and 1, so the loop includes the last
    // step. A count of 0 yields no names and keeps the division from being reached.
    for (int32_t step = 0; change.stepCount > 0 && step <= change.stepCount; ++step) {
        String128 text{};
        EXPECT_EQ(controller.getParamStringByValue(change.id, static_cast<double>(step) / change.stepCount, text),
                  kResultOk);
        names.push_back(narrow(text));
    }
    return names;
}

/// The programs that a VST 2.4 host lists by name.
std::vector<std::string> namedPrograms(Vst2Plugin& plugin) {
    std::vector<std::string> names;
    for (int32_t program = 0; program < plugin.effectRecord().numPrograms; ++program) {
        char name[256] = {};
        // A program for which the plug-in answers 0 is left out, so the result can be shorter than
        // numPrograms, or empty.
        if (plugin.dispatch(Vst2::effGetProgramNameIndexed, program, -1, name) != 0)
            names.push_back(name);
    }
    return names;
}

TEST(Programs, AreListedByTheirNamesOrNotAtAll) {
    Vst2Plugin vst2(libraryPath(kRow.name, Format::Vst2));
    Vst3Plugin vst3(libraryPath(kRow.name, Format::Vst3));
    const std::vector<std::string> listed = listedPrograms(vst3);
    // Compares length and order as well as names; two empty lists agree, which is the case of
    // programs not being listed at all.
    EXPECT_EQ(listed, namedPrograms(vst2));
    for (const std::string& name : listed)
        EXPECT_TRUE(!name.empty() && name.find('%') == std::string::npos) << name;

    // The program-change parameter has a value for each program that exists, and no more.
    Vst3::ParameterInfo change{};
    for (int32_t index = 0; index < vst3.controller().getParameterCount(); ++index)
        if (vst3.controller().getParameterInfo(index, &change) == Vst3::kResultOk &&
            (change.flags & Vst3::kIsProgramChange) != 0)
            break;
    // Steps lie between values, so 16 programs need a step count of 15. Programs count from 0, so
    // the top position must then stand for 15 as well.
    EXPECT_EQ(change.stepCount + 1, vst2.effectRecord().numPrograms);
    EXPECT_EQ(vst3.controller().normalizedParamToPlain(change.id, 1.0), vst2.effectRecord().numPrograms - 1);
}

/// A VST 3 state as the plug-in frames it: the chunk's size as it claims, the program, and the chunk as it is.
Bytes framed(int32_t size, int32_t program, Core::ByteSpan chunk) {
    // The size is passed apart from the chunk, so that a test can claim one that does not fit.
    Core::ByteWriter writer;
    writer.write<int32_t>(size);
    writer.write<int32_t>(program);
    writer.bytes(chunk);
    return writer.take();
}

Bytes framed(int32_t program, Core::ByteSpan chunk) {
    return framed(static_cast<int32_t>(chunk.size()), program, chunk);
}

Bytes nameRecord(std::string_view name) {
    Bytes text(name.begin(), name.end());
    // The closing zero byte is part of the record's data.
    text.push_back(0);
    return text;
}

TEST(Vst3State, IsTakenWholeOrNotAtAll) {
    Vst3Plugin plugin(libraryPath(kRow.name, Format::Vst3));
    kRow.equip(plugin);
    plugin.set(kRow.working);
    // Reads the whole frame, header included, so comparing two of them covers the program number
    // as well as the chunk.
    const auto frameOf = [&] {
        MemoryStream stream;
        EXPECT_EQ(plugin.component().getState(&stream), Vst3::kResultOk);
        return stream.bytes;
    };
    const auto restore = [&](Bytes frame) {
        MemoryStream stream(std::move(frame));
        return plugin.component().setState(&stream);
    };
    // A program and a preset name of its own, which a refused state has to leave too.
    std::vector<StateRecord> records = parseState(plugin.state());
    for (StateRecord& record : records)
        if (record.name == "PRESET_NAME")
            record.data = nameRecord("Kept");
    const Bytes blob = makeState(records);
    // Acceptance of this frame shows that the helpers build valid ones, so the refusals below come
    // from the damage and not from the framing.
    ASSERT_EQ(restore(framed(402, blob)), Vst3::kResultOk);
    // Taken from the plug-in and not from the blob, so the comparison does not require it to write
    // back the very bytes it was given.
    const Bytes before = frameOf();

    Bytes garbage(400);
    // The fixed seed gives the same garbage in every run.
    std::mt19937 random(23);
    for (uint8_t& byte : garbage)
        byte = static_cast<uint8_t>(random());
    // Byte 3 holds the sign bit of the little-endian size, so clearing its top bit leaves negative
    // sizes to their own case.
    garbage[3] &= 0x7F;  // a size that a stream could have
    // Would turn up in the saved state if the plug-in took over the name before finding the effect
    // state missing or unusable.
    const Bytes refusedName = nameRecord("Refused");
    // The damage goes from the outside in: the claimed size, the stream's length, the chunk, then
    // the records in a well-formed chunk. The 392 bytes of garbage and the 8 of the header make
    // 400 again, and a cut after 6 bytes falls inside the program number.
    const std::pair<const char*, Bytes> refused[] = {
        {"a size beyond the stream", framed(0x7FFFFFF0, -2096710157, blob)},
        {"400 bytes of garbage", garbage},
        {"garbage in a frame that fits", framed(7, Core::ByteSpan(garbage).first(392))},
        {"a negative size", framed(-1, 7, blob)},
        {"a stream that ends in the frame", {before.begin(), before.begin() + 6}},
        {"an empty chunk", framed(7, {})},
        {"a cut chunk", framed(7, Core::ByteSpan(blob).first(blob.size() - 1))},
        {"no effect state", framed(7, makeState({{"PRESET_NAME", refusedName}}))},
        {"an effect state that is none",
         framed(7, makeState({{"FX_DATA", nameRecord("rubbish")}, {"PRESET_NAME", refusedName}}))},
    };
    for (const auto& [what, frame] : refused) {
        EXPECT_EQ(restore(frame), Vst3::kResultFalse) << what;
        // Checked after each refusal, so a state taken in part is reported with the frame that
        // caused it.
        EXPECT_EQ(frameOf(), before) << what;
    }
}

}  // namespace
}  // namespace Suite

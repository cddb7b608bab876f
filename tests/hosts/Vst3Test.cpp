/*
 * Drives the VST3 wrapper through its interfaces as a host would. The fixture creates the first
 * class of the factory, queries the processor and the controller from the component and
 * initialises it with a handler that logs every call. Tests queue parameter changes, hand over
 * buffers through process() and compare the audio, the results and the log with what
 * Probe::current has noted. What a test changes in the Probe's list of plug-ins counts only after
 * recreate(), because the running object was made from the old one.
 */
#include "dsp/TailLength.h"
#include "host/MemoryStream.h"
#include "host/ParameterChanges.h"
#include "hosts/Probe.h"
#include "hosts/entry/Exports.h"
#include "platform/vst3/Text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

using namespace Vst3;

namespace {

using Samples = std::vector<float>;

constexpr ParamId kGain = 0;

// Logs the calls as text in the order they come, so that a test can compare a whole gesture at
// once. Values have the six decimals of std::to_string, such as "perform 0.250000".
class Handler final : public Object<IComponentHandler> {
public:
    Result beginEdit(ParamId tag) override { return note("begin " + std::to_string(tag)); }
    Result performEdit(ParamId, double value) override { return note("perform " + std::to_string(value)); }
    Result endEdit(ParamId tag) override { return note("end " + std::to_string(tag)); }
    Result restartComponent(int32_t flags) override { return note("restart " + std::to_string(flags)); }

    std::vector<std::string> calls;

private:
    Result note(const std::string& call) {
        calls.push_back(call);
        return kResultOk;
    }
};

class Vst3Wrapper : public testing::Test {
protected:
    Vst3Wrapper() {
        // The library is static and would otherwise carry the changes of one test into the next.
        Probe::library() = {};
        recreate();
    }

    // All three references lead to one object, which goes with the last of them unless a view or
    // another query still holds it.
    void release() {
        controller.reset();
        processor.reset();
        component.reset();
    }

    void recreate() {
        release();
        const Ref<IPluginFactory> factory(GetPluginFactory());
        PClassInfo info{};
        factory->getClassInfo(0, &info);
        void* object = nullptr;
        ASSERT_EQ(factory->createInstance(&info.cid, &IComponent::iid, &object), kResultOk);
        // Takes over the reference that createInstance() has counted. The cast from void* is right
        // only because IComponent was the interface asked for.
        component.reset(static_cast<IComponent*>(object));
        processor = query<IAudioProcessor>(component.get());
        controller = query<IEditController>(component.get());
        ASSERT_EQ(component->initialize(&handler), kResultOk);
        controller->setComponentHandler(&handler);
    }

    /// One call with the changes added since the last.
    Result process(int frames, std::vector<std::vector<float*>> inputs, std::vector<float*> outputs) {
        std::vector<AudioBusBuffers> buses;
        for (std::vector<float*>& channels : inputs)
            buses.push_back({static_cast<int32_t>(channels.size()), 0, channels.data()});
        // All silence flags are set beforehand, so a test can see that the plug-in clears them.
        output = {static_cast<int32_t>(outputs.size()), ~0ull, outputs.data()};
        // There is one output bus, or none if the test names no output channels.
        ProcessData data{kRealtime,        kSample32,    frames,  static_cast<int32_t>(buses.size()),
                         !outputs.empty(), buses.data(), &output, &changes};
        const Result result = processor->process(&data);
        // The changes belong to one block, and the next one must not play them again.
        changes.clear();
        return result;
    }

    Result processInPlace(Samples& audio) {
        return process(static_cast<int>(audio.size()), {{audio.data()}}, {audio.data()});
    }

    // The structure is zeroed, so an index that is refused gives zeros and no leftovers.
    ParameterInfo parameterAt(int32_t index) {
        ParameterInfo info{};
        controller->getParameterInfo(index, &info);
        return info;
    }

    Result setState(Core::Bytes bytes) {
        Host::MemoryStream stream(std::move(bytes));
        return component->setState(&stream);
    }

    // The handler is declared before the references and therefore outlives the object, which gives
    // back its own references to it only on release.
    Handler handler;
    Host::ParameterChanges changes;
    AudioBusBuffers output{};
    Ref<IComponent> component;
    Ref<IAudioProcessor> processor;
    Ref<IEditController> controller;
};

TEST_F(Vst3Wrapper, FactoryDescribesAtMostTenClasses) {
    // The Probe stays in front and ten instruments follow, so there is one plug-in more than the
    // factory describes.
    Probe::library().plugins.resize(11, {.uniqueId = 'Dimp', .name = "Synth", .type = PluginType::OtherInstrument});
    const Ref<IPluginFactory> first(GetPluginFactory()), second(GetPluginFactory());
    EXPECT_EQ(first, second);
    const auto factory = query<IPluginFactory3>(first.get());
    EXPECT_EQ(factory->countClasses(), 10);

    PClassInfoW info{};
    ASSERT_EQ(factory->getClassInfoUnicode(0, &info), kResultOk);
    // The class id ends with the plug-in's own unique id, which keeps the classes of one library
    // apart.
    EXPECT_EQ(Core::asText(info.cid), "noSjDRLKWRPRPrb1");
    EXPECT_STREQ(info.category, "Audio Module Class");
    EXPECT_STREQ(info.subCategories, "Fx|Drumlocke");
    EXPECT_EQ(narrow(info.sdkVersion), "VST 3.1.0");
    factory->getClassInfoUnicode(1, &info);
    EXPECT_STREQ(info.subCategories, "Instrument");
    // Ten classes have the indices 0 to 9, so 10 is the first one out of range.
    EXPECT_EQ(factory->getClassInfoUnicode(10, &info), kInvalidArgument);
}

TEST_F(Vst3Wrapper, IsOneObjectBehindAllItsInterfaces) {
    const auto units = query<IUnitInfo>(controller.get());
    ASSERT_TRUE(units && query<IPluginBase>(units.get()) && query<IMidiMapping>(processor.get()));
    // A host recognises an object by its FUnknown pointer, which therefore has to be the same
    // whichever interface is asked.
    EXPECT_EQ(query<FUnknown>(units.get()), query<FUnknown>(processor.get()));
    EXPECT_EQ(query<IPlugView>(component.get()), nullptr);

    // As a host built by another compiler calls it: by slot number. The tail is the plug-in's, and an endless one is
    // the format's mark for it.
    constexpr int kGetTailSamples = 10;
    using Slot = uint32_t (*)(void*);
    const auto tailSamples = [&] {
        // The object starts with the pointer to its table of methods. The three methods of
        // FUnknown fill slots 0 to 2 and seven of the processor follow, which puts this one at 10.
        return (*reinterpret_cast<Slot**>(processor.get()))[kGetTailSamples](processor.get());
    };
    // The result has 32 bits. A tail of 2^33 frames cut down to them would be 0, no tail at all,
    // so it counts as infinite instead.
    for (const auto& [frames, reported] : {std::pair<int64_t, uint32_t>{123457, 123457},
                                           {0, 0},
                                           {Tail::kEndless, kInfiniteTail},
                                           {int64_t{1} << 33, kInfiniteTail}}) {
        Probe::current->tailFrames = frames;
        EXPECT_EQ(tailSamples(), reported) << frames;
    }
}

TEST_F(Vst3Wrapper, InitializeAndTerminateAlternate) {
    for (int round = 0; round < 3; ++round) {
        // A second initialize() without terminate() in between is refused and must not make
        // another Probe.
        EXPECT_EQ(component->initialize(&handler), kResultFalse);
        ASSERT_EQ(component->terminate(), kResultOk);
        EXPECT_EQ(Probe::current, nullptr);
        // After terminate() the object still exists, so its methods have to answer without a Probe
        // behind them.
        EXPECT_EQ(controller->setParamNormalized('Plst', 1.0), kResultFalse);
        EXPECT_NE(process(0, {}, {}), kResultOk);

        ASSERT_EQ(component->initialize(&handler), kResultOk);
        EXPECT_EQ(controller->setParamNormalized('Plst', 1.0), kResultOk);
        EXPECT_EQ(controller->getParameterCount(), 3);
        EXPECT_EQ(component->getBusCount(kAudio, kInput), 1);
    }
    EXPECT_EQ(std::tuple(parameterAt(1).flags, parameterAt(1).stepCount), std::tuple(0x10001, 1));
    EXPECT_EQ(std::tuple(parameterAt(2).id, parameterAt(2).flags), std::tuple(ParamId{'Plst'}, 0x8008));

    release();  // without terminate
    EXPECT_EQ(Probe::current, nullptr);
    // addRef() returns the new count. A 2 means that only the handler's own reference was left, so
    // the plug-in has given back all of its own even without terminate().
    EXPECT_EQ(handler.addRef(), 2u);
}

TEST_F(Vst3Wrapper, HasOneProgramChangeStepForEachProgram) {
    ProgramListInfo list{};
    // The number of programs is read when the object is made, hence the recreate(). A single
    // program gives 0 steps and no list.
    for (const int32_t programs : {1, 3}) {
        Probe::library().plugins[0].programs = programs;
        recreate();
        EXPECT_EQ(parameterAt(2).stepCount, programs - 1);
        EXPECT_EQ(query<IUnitInfo>(controller.get())->getProgramListCount(), programs > 1 ? 1 : 0);
    }
    ASSERT_EQ(query<IUnitInfo>(controller.get())->getProgramListInfo(0, &list), kResultOk);
    EXPECT_EQ(list.programCount, 3);

    // Unnamed programs are shown by their numbers, which read back.
    String128 text{};
    // Three programs lie at 0, 0.5 and 1, while their numbers count from 1. So 0.5 is shown as
    // "2", "3" reads as 1.0, and "4" belongs to no program.
    double value = -1.0;
    EXPECT_EQ(controller->getParamStringByValue('Plst', 0.5, text), kResultOk);
    EXPECT_EQ(narrow(text), "2");
    EXPECT_EQ(controller->getParamValueByString('Plst', u"3", &value), kResultOk);
    EXPECT_EQ(value, 1.0);
    EXPECT_EQ(controller->getParamValueByString('Plst', u"4", &value), kResultFalse);

    EXPECT_EQ(controller->setParamNormalized('Plst', 0.5), kResultOk);
    EXPECT_EQ(Probe::current->getProgram(), 1);
    EXPECT_EQ(controller->setParamNormalized('Plst', 1.0), kResultOk);
    EXPECT_EQ(Probe::current->getProgram(), 2);
    EXPECT_EQ(handler.calls.back(), "restart 4");
}

TEST_F(Vst3Wrapper, OnlyTheLastPointCountsAndLandsOnItsSample) {
    changes.add(kGain, 0, 0.1);
    changes.add(kGain, 3, 1.0);
    // An id that no parameter has must be passed over without failing the block.
    changes.add(0xFFFFFFFF, 0, 1.0);
    Samples audio(5, 1.0f);
    ASSERT_EQ(processInPlace(audio), kResultOk);
    // Three samples still have the default gain of 1. The first point, which would have given 0.2,
    // is dropped, and the block is cut at sample 3 for the second one.
    EXPECT_EQ(audio, (Samples{1, 1, 1, 2, 2}));
    EXPECT_EQ(Probe::current->calls.at(1).transport.samplePosition, 3.0);
    EXPECT_EQ(Probe::current->calls.at(1).transport.tempo, 1.0f);
    // Automation comes from the host, so it is not reported back as an edit.
    EXPECT_TRUE(handler.calls.empty());
}

TEST_F(Vst3Wrapper, AppliesChangesThatComeWithoutAudio) {
    float sample = 0.0f;
    changes.add(kGain, 0, 0.25);
    EXPECT_EQ(process(0, {}, {}), kResultOk);
    EXPECT_EQ(Probe::current->gain.getValue(), 0.5f);
    // The offset 7 lies outside a block of 0 frames, yet the change is applied: 0.75 of the range
    // 0 to 2 is 1.5.
    changes.add(kGain, 7, 0.75);
    EXPECT_EQ(process(0, {{&sample}}, {&sample}), kResultOk);
    EXPECT_EQ(Probe::current->gain.getValue(), 1.5f);
}

/// A block beyond the announced maximum is played in pieces of it, the changes landing on their samples as in any
/// block. An absurd maximum prepares no more than a bounded size, which then cuts the pieces.
TEST_F(Vst3Wrapper, PlaysAnOversizedBlockInPiecesOfTheAnnouncedSize) {
    struct Case {
        int maximum;
        int frames;
        std::vector<std::pair<int, double>> pieces;  // frames, and the position where each starts
    };
    constexpr int kBound = NerraOS::kMostPreparedFrames;
    // In the first case the change at 700 cuts the second piece: 512 + 188 = 700. One frame takes
    // the change, and 323 more lead up to 1024, the next multiple of 512, which leaves 276 of the
    // 1300 frames.
    const Case cases[] = {
        {512, 1300, {{512, 0.0}, {188, 512.0}, {1, 700.0}, {323, 701.0}, {276, 1024.0}}},
        {1 << 30, kBound + 4464, {{700, 0.0}, {1, 700.0}, {kBound - 701, 701.0}, {4464, kBound}}},
    };
    for (const auto& [maximum, frames, pieces] : cases) {
        const ProcessSetup setup{kRealtime, kSample32, maximum, 44100.0};
        ASSERT_EQ(processor->setupProcessing(&setup), kResultOk);
        // An empty block brings the gain to 0.5 beforehand, so both levels in the expected audio
        // differ from the default. The log is cleared so that only the pieces of the long block
        // are compared.
        changes.add(kGain, 0, 0.25);
        ASSERT_EQ(process(0, {}, {}), kResultOk);
        Probe::current->calls.clear();
        changes.add(kGain, 700, 1.0);
        Samples left(static_cast<size_t>(frames), 1.0f), right = left;
        ASSERT_EQ(process(frames, {{left.data(), right.data()}}, {left.data(), right.data()}), kResultOk);

        Samples expected(static_cast<size_t>(frames), 2.0f);
        // The first 700 samples have the gain 0.5, and from sample 700 on it is 2.
        std::fill_n(expected.begin(), 700, 0.5f);
        EXPECT_EQ(left, expected);
        EXPECT_EQ(right, expected);
        std::vector<std::pair<int, double>> made;
        for (const Probe::Call& call : Probe::current->calls)
            made.emplace_back(call.frames, call.transport.samplePosition);
        EXPECT_EQ(made, pieces) << "a maximum of " << maximum;
    }
}

TEST_F(Vst3Wrapper, CopesWithAnyShapeOfBuses) {
    Probe::library().plugins[0].sideChain = true;
    recreate();
    float main = 0.25f, side = 0.5f, left = 9.0f, right = 9.0f, third = 9.0f;
    process(1, {{&main}, {&side}}, {&left, &right, &third});
    // A mono input feeds both sides. The third channel has no source and is silenced, so its 9 has
    // to go.
    EXPECT_EQ(std::tuple(left, right, third, output.silenceFlags), std::tuple(0.25f, 0.25f, 0.0f, 0u));
    EXPECT_EQ(Probe::current->calls.back().sideChain, 0.5f);

    // Channel pointers may be null. The missing right input is replaced by the left one, a missing
    // output is skipped, and a side-chain bus without channels is heard as silence, not as absent.
    process(1, {{&side, nullptr}, {nullptr, nullptr}}, {nullptr, &right, nullptr});
    EXPECT_EQ(right, 0.5f);
    EXPECT_EQ(Probe::current->calls.back().sideChain, 0.0f);

    // A host that claims more buses than were declared: those beyond are neither read nor written.
    float beyond = 9.0f;
    float *mainChannels[] = {&main}, *outputChannels[] = {&left, &right}, *beyondChannels[] = {&beyond};
    AudioBusBuffers inputs[] = {{1, 0, mainChannels}, {1, 0, mainChannels}, {1, 0, beyondChannels}};
    AudioBusBuffers outputs[] = {{2, 0, outputChannels}, {1, 0, beyondChannels}};
    ProcessData data{kRealtime, kSample32, 1, 3, 2, inputs, outputs};
    EXPECT_EQ(processor->process(&data), kResultOk);
    EXPECT_EQ(std::tuple(left, beyond), std::tuple(0.25f, 9.0f));
}

TEST_F(Vst3Wrapper, PlaysAHostValueThroughProcessWhileTheHostProcessesAndAtOnceOtherwise) {
    // The order is that of a host: the setup comes first, then the activation, and processing
    // starts last.
    const auto start = [this](ProcessMode mode) {
        const ProcessSetup setup{mode, kSample32, 512, 44100.0};
        processor->setupProcessing(&setup);
        component->setActive(true);
        processor->setProcessing(true);
    };
    // This is longer than the wrapper waits for a block in real time before it takes a processing
    // host for idle.
    const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(600)); };
    const struct {
        const char* state;
        std::function<void()> enter;
        bool atOnce;
    } cases[] = {
        {"not yet active", [] {}, true},
        {"processing", [&] { start(kRealtime); }, false},
        {"processing stopped", [&] { start(kRealtime), processor->setProcessing(false); }, true},
        {"deactivated", [&] { start(kRealtime), component->setActive(false); }, true},
        {"processing, without a block for a while", [&] { start(kRealtime), pause(); }, true},
        {"rendering, without a block for a while", [&] { start(kOffline), pause(); }, false},
    };
    for (const auto& [state, enter, atOnce] : cases) {
        // Every case needs a new object, since the states and the gain of the previous one would
        // remain.
        recreate();
        enter();
        EXPECT_EQ(controller->setParamNormalized(kGain, 0.9), kResultOk);
        // The controller answers with the new value at once, even while the plug-in still plays
        // the old one.
        EXPECT_NEAR(controller->getParamNormalized(kGain), 0.9, 1e-7) << state;
        // 0.9 of the range 0 to 2 is 1.8. Where the value waits for a block, the gain is still at
        // its default of 1.
        EXPECT_EQ(Probe::current->gain.getValue(), atOnce ? 1.8f : 1.0f) << state;
        // The host also sends the value with its next block, which must lead to the same gain in
        // every state.
        changes.add(kGain, 0, 0.9);
        process(0, {}, {});
        EXPECT_EQ(Probe::current->gain.getValue(), 1.8f) << state;
    }
    EXPECT_TRUE(handler.calls.empty());
}

TEST_F(Vst3Wrapper, AnswersThePositionInTheRangeAsItIsNowAndTakesItBackUnchanged) {
    Probe& probe = *Probe::current;
    probe.gain.setValue(0.7f);
    probe.gain.setMax(4.0f);  // as a range that another parameter bounds moves: without a change of value
    const double shown = controller->getParamNormalized(kGain);
    // The value stays at 0.7 while the range doubles, so the position falls from 0.35 to 0.175.
    EXPECT_NEAR(shown, 0.7 / 4.0, 1e-7);
    EXPECT_EQ(shown, probe.gain.getNormalizedValue());

    controller->setParamNormalized(kGain, shown);
    changes.add(kGain, 0, shown);
    process(0, {}, {});
    // The comparison is exact on purpose: neither the way through the controller nor the one
    // through a block may move the value by a rounding step.
    EXPECT_EQ(probe.gain.getValue(), 0.7f);
}

TEST_F(Vst3Wrapper, IgnoresAutomationDuringAGesture) {
    Probe& probe = *Probe::current;
    probe.beginEdit(&probe.gain);
    probe.gain.setValue(0.5f);
    probe.performEdit(&probe.gain);
    // The first round runs inside the gesture, so the host's 1.0 is ignored and 0.25 stays. Its
    // endEdit() closes the gesture, and the second round takes the value. That round calls
    // endEdit() again, which explains the second "end 0" in the log.
    for (const double expected : {0.25, 1.0}) {
        controller->setParamNormalized(kGain, 1.0);
        changes.add(kGain, 0, 1.0);
        process(0, {}, {});
        EXPECT_EQ(controller->getParamNormalized(kGain), expected);
        EXPECT_EQ(probe.gain.getNormalized(), expected);
        probe.endEdit(&probe.gain);
    }
    EXPECT_EQ(handler.calls, (std::vector<std::string>{"begin 0", "perform 0.250000", "end 0", "end 0"}));
}

TEST_F(Vst3Wrapper, ReadsTypedValuesAsDisplayed) {
    // The gain is linear from 0 to 2: -6 dB is 0.5012 and lies at 0.2506, 0 dB is 1 and lies at
    // 0.5. 40 dB would be 100 and is clamped to the top. For "loud" the call fails and the -1
    // stays.
    for (const auto& [text, expected] :
         {std::pair{u"-6", 0.2506}, {u" +0.00dB", 0.5}, {u"40 dB", 1.0}, {u"-oo", 0.0}, {u"loud", -1.0}}) {
        double value = -1.0;
        EXPECT_EQ(controller->getParamValueByString(kGain, text, &value), toResult(expected >= 0.0)) << narrow(text);
        EXPECT_NEAR(value, expected, 1e-4) << narrow(text);
    }
}

TEST_F(Vst3Wrapper, FramesTheChunkAndRefusesWhatIsCut) {
    const Core::Bytes state{4, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0x3F};  // program 7, and the float 0.5
    // Every shorter piece of the state is tried, from none at all to one missing byte, and the
    // state starts with the chunk's length of 4.
    for (size_t length = 0; length < state.size(); ++length)
        EXPECT_EQ(setState(Core::Bytes(state.data(), state.data() + length)), kResultFalse) << length;
    // These lengths promise far more than the one byte that follows. The second has all bits set,
    // which is -1 as a signed number.
    EXPECT_EQ(setState({0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0, 1}), kResultFalse);
    EXPECT_EQ(setState({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 1}), kResultFalse);
    // Here the length is right, but the Probe takes only the four bytes of a float.
    EXPECT_EQ(setState({3, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0}), kResultFalse) << "a chunk that the central object refuses";
    EXPECT_EQ(controller->getParamNormalized(kGain), 0.5);
    EXPECT_EQ(Probe::current->getProgram(), 0) << "the program goes with the chunk";

    EXPECT_EQ(setState(state), kResultOk);
    EXPECT_EQ(Probe::current->getProgram(), 7);
    EXPECT_EQ(controller->getParamNormalized(kGain), 0.25);
    Host::MemoryStream saved;
    EXPECT_EQ(controller->getState(&saved), kResultOk);
    EXPECT_EQ(saved.bytes, state);
}

TEST_F(Vst3Wrapper, GivesAnInstrumentProxiesAndABypassOfItsOwn) {
    Probe::library() = {.plugins = {{.name = "Synth", .type = PluginType::Instrument}}, .hasBypass = false};
    recreate();
    // Each of the 16 MIDI channels gets 130 proxy parameters, 2080 in all, beside the gain, the
    // bypass and the program.
    EXPECT_EQ(controller->getParameterCount(), 3 + 2080);
    EXPECT_EQ(component->getBusCount(kEvent, kInput), 1);
    EXPECT_EQ(parameterAt(1).id, ParamId{'MByp'});

    const auto mapping = query<IMidiMapping>(component.get());
    ParamId tag = 0;
    // Channels count from 0, so 16 is the first one that does not exist.
    EXPECT_EQ(mapping->getMidiControllerAssignment(0, 16, 7, &tag), kResultFalse);
    EXPECT_EQ(mapping->getMidiControllerAssignment(0, 3, 7, &tag), kResultOk);
    // Proxies are numbered by channel and then by controller: 3 * 130 + 7 = 397.
    EXPECT_EQ(tag, ParamId{'C000' + 397});

    changes.add(tag, 0, 0.5);
    changes.add('C000' + kPitchBend, 0, 0.5);
    changes.add('MByp', 0, 0.0);
    Samples audio(4);
    processInPlace(audio);
    ASSERT_EQ(Probe::current->midi.size(), 2u);
    // Half of 127 is 63.5 and is cut to 63. The status byte 0xB3 holds the channel 3.
    EXPECT_EQ(Probe::current->midi[0].raw, (std::array<uint8_t, 4>{0xB3, 7, 63}));
    // Half of 16383 is cut to 8191, which is sent as its low seven bits, 0x7F, and then its high
    // seven, 0x3F.
    EXPECT_EQ(Probe::current->midi[1].raw, (std::array<uint8_t, 4>{0xE0, 0x7F, 0x3F}));
    EXPECT_EQ(Probe::current->resets, 1);
}

TEST_F(Vst3Wrapper, ViewForwardsInputWhileItHasTheEditor) {
    EXPECT_EQ(controller->createView("other"), nullptr);
    Ref<IPlugView> first(controller->createView("editor")), second(controller->createView("editor"));
    ViewRect rect{};
    first->getSize(&rect);
    EXPECT_EQ(std::tuple(rect.right, rect.bottom), std::tuple(700, 400));
    // A view passes keys on only while it is attached.
    EXPECT_EQ(first->onKeyDown('a', 0, 0), kResultFalse);

    int window = 0;
    const ProbeEditor& editor = Probe::current->probeEditor();
    ASSERT_EQ(first->attached(&window, "HWND"), kResultOk);
    // The character is 0, so '2' has to come from the key code, and the modifiers arrive in the
    // editor's own flags.
    EXPECT_EQ(first->onKeyDown(0, 130, kShiftKey | kCommandKey), kResultTrue);
    EXPECT_EQ(std::tuple(editor.lastKey.character, editor.lastKey.modifiers), std::tuple('2', 9));

    // There is only one editor, and the second view takes it over. The late removed() of the first
    // must not close it for its new owner.
    ASSERT_EQ(second->attached(&window, "HWND"), kResultOk);
    first->removed();
    EXPECT_TRUE(editor.isOpen());
    second.reset();  // without removed
    EXPECT_FALSE(editor.isOpen());

    first->attached(&window, "HWND");
    // The view outlives the plug-in here. Input is refused from now on, but removed() still
    // succeeds, so a host may tidy up in this order.
    component->terminate();
    release();
    EXPECT_EQ(first->onKeyDown('a', 0, 0), kResultFalse);
    EXPECT_EQ(first->onWheel(1.0f), kResultFalse);
    EXPECT_EQ(first->removed(), kResultOk);
}

}  // namespace

/*
 * Plays the part of a VST 2 host to test the wrapper around a plug-in. VSTPluginMain gets
 * hostCallback, which answers from the global `host`, and the tests drive the returned AEffect
 * through its dispatcher and function pointers. What reached the plug-in is read back from
 * Probe::current, what reached the host from `host`. Both `host` and Probe::library() are shared
 * by all tests, so the fixture resets them before it opens an effect. A test that changes the
 * library, or what the host says of itself, calls reopen() to get an effect made under the new
 * conditions.
 */
#include "dsp/TailLength.h"
#include "hosts/Probe.h"
#include "hosts/entry/Exports.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <thread>
#include <windows.h>

using namespace Vst2;

namespace {

using Samples = std::vector<float>;

// The answers that hostCallback gives and a record of what the plug-in reported. Assigning `{}`
// brings back these defaults.
struct FakeHost {
    int64_t version = 2400;
    const char* product = "";
    int64_t productVersion = 0;
    int32_t wantedId = 0;
    // While this is null the host has no time to offer, and the plug-in falls back to its own
    // transport values.
    VstTimeInfo* time = nullptr;
    std::vector<std::pair<int, float>> automation;
    // Does nothing rather than being empty, since hostCallback calls it unchecked and an empty
    // std::function would throw.
    std::function<void()> onAutomate = [] {};
} host;

int64_t hostCallback(AEffect*, int32_t opcode, int32_t index, int64_t, void* ptr, float opt) {
    switch (opcode) {
    case audioMasterVersion:
        return host.version;
    case audioMasterCurrentId:
        return host.wantedId;
    case audioMasterCanDo:
        return 1;
    case audioMasterGetProductString:
        // strcpy returns its destination, so the comparison only turns a successful copy into the
        // answer 1.
        return std::strcpy(static_cast<char*>(ptr), host.product) != nullptr;
    case audioMasterGetVendorVersion:
        return host.productVersion;
    case audioMasterGetTime:
        return reinterpret_cast<int64_t>(host.time);
    case audioMasterAutomate:
        // Recorded before onAutomate runs, so that reports caused from within it would come later
        // in the list.
        host.automation.emplace_back(index, opt);
        host.onAutomate();
        return 0;
    default:
        return 0;
    }
}

class Vst2Wrapper : public testing::Test {
protected:
    // The resets come first because VSTPluginMain may already ask the host and the library while
    // it opens the effect.
    Vst2Wrapper() {
        host = {};
        Probe::library() = {};
        reopen();
    }

    ~Vst2Wrapper() override { close(); }

    // Does nothing without an effect, which is the case on the first reopen() and after a refused
    // one. Clearing the pointer keeps the destructor from closing the same effect twice.
    void close() {
        if (effect)
            dispatch(effClose);
        effect = nullptr;
    }

    void reopen() {
        close();
        effect = VSTPluginMain(hostCallback);
    }

    // Needs an open effect; after a refused reopen() the pointer is null.
    int64_t dispatch(int32_t opcode, int32_t index = 0, int64_t value = 0, void* ptr = nullptr, float opt = 0.0f) {
        return effect->dispatcher(effect, opcode, index, value, ptr, opt);
    }

    // Passes the same buffers as inputs and outputs. The frame count comes from `left`, so `right`
    // must be at least as long.
    void processInPlace(Samples& left, Samples& right) {
        float* channels[] = {left.data(), right.data()};
        effect->processReplacing(effect, channels, channels, static_cast<int32_t>(left.size()));
    }

    AEffect* effect = nullptr;
};

TEST_F(Vst2Wrapper, FillsInItsRecord) {
    // The magic number is the multi-character constant 'VstP', whose bytes lie in memory in
    // reverse on a little-endian machine.
    EXPECT_EQ(std::memcmp(effect, "PtsV", 4), 0);
    EXPECT_EQ(effect->flags, 0x1 | 0x10 | 0x20);
    EXPECT_EQ(
        std::tuple(effect->uniqueID, effect->numInputs, effect->numOutputs, effect->numParams, effect->numPrograms),
        std::tuple('Prb1', 2, 2, 2, 1));
    EXPECT_EQ(dispatch(effGetVendorVersion), 65552);
    EXPECT_EQ(dispatch(effGetPlugCategory), 0);
    EXPECT_EQ(dispatch(effCanDo, 0, 0, const_cast<char*>("bypass")), 1);
    EXPECT_EQ(dispatch(effCanDo, 0, 0, const_cast<char*>("receiveVstMidiEvent")), 0);

    // A host that answers 0 as its version is refused. As reopen() closes the old effect first, a
    // null Probe::current shows both that the old plug-in is gone and that the failed attempt left
    // none behind.
    host.version = 0;
    reopen();
    EXPECT_EQ(effect, nullptr);
    EXPECT_EQ(Probe::current, nullptr);
}

TEST_F(Vst2Wrapper, ReportsTheTailInTheFormatsTerms) {
    // 1 is no tail; the format has no endless one, so the largest count that it holds stands for it.
    for (const auto& [frames, reported] : {std::pair<int64_t, int64_t>{123457, 123457},
                                           {0, 1},
                                           {Tail::kEndless, 0x7FFFFFFF},
                                           {int64_t{1} << 33, 0x7FFFFFFF}}) {
        // Set on the running probe without reopening, so the wrapper has to ask for the tail anew
        // at each query.
        Probe::current->tailFrames = frames;
        EXPECT_EQ(dispatch(effGetTailSize), reported) << frames;
    }
}

TEST_F(Vst2Wrapper, WritesOneTerminatorAndNoPadding) {
    const std::pair<int32_t, std::string> kTexts[] = {{effGetParamLabel, "dB"},
                                                      {effGetParamDisplay, "+0.00"},
                                                      {effGetParamName, "Short but whole"},
                                                      {effGetProgramName, ""},
                                                      {effGetEffectName, "Probe"}};
    for (const auto& [opcode, text] : kTexts) {
        // The filler shows every byte that is written. For "dB" the buffer must hold two
        // characters, one terminator and 197 untouched '#'; zero padding in the manner of strncpy
        // would fail, as it could overrun a host's smaller buffer.
        std::string buffer(200, '#');
        dispatch(opcode, 0, 0, buffer.data());
        EXPECT_EQ(buffer, text + '\0' + std::string(199 - text.size(), '#'));
    }

    VstParameterProperties properties;
    EXPECT_EQ(dispatch(effGetParameterProperties, 0, 0, &properties), 1);
    EXPECT_STREQ(properties.label, "Gain of the Probe");
    // The short label is the long one cut to its first seven characters, with the terminator as
    // the eighth.
    EXPECT_STREQ(properties.shortLabel, "Gain of");
    // The probe has two parameters, so index 2 is the first one out of range.
    EXPECT_EQ(dispatch(effGetParameterProperties, 2, 0, &properties), 0);
}

TEST_F(Vst2Wrapper, OffersTheSideChainToAllButOneOldHost) {
    Probe::library().plugins[0].sideChain = true;
    // Neither the name nor a low version alone hides the side chain: Cubase at 7000 and another
    // host at 1 both get four inputs, the main pair and the side chain's. The differing case of
    // the two names shows that the match on "CUBASE" does not stand for every spelling's result.
    for (const auto& [product, version, inputs] :
         {std::tuple{"CUBASE", 6500, 2}, {"Cubase", 7000, 4}, {"Any other", 1, 4}}) {
        host.product = product;
        host.productVersion = version;
        reopen();
        EXPECT_EQ(effect->numInputs, inputs) << product << version;
    }
}

/// A block beyond the announced size is played in pieces of that size, which keeps the prepared buffers, and the
/// transport moves on from one to the next.
TEST_F(Vst2Wrapper, ProcessesWithoutSetUpAndBeyondTheAnnouncedSizeInPiecesOfIt) {
    VstTimeInfo time{.samplePos = 1000, .ppqPos = 1.25, .tempo = 60, .flags = kVstTransportPlaying};
    // Parameter 0 runs from 0 to 1 over a gain of 0 to 2, so 1.0 doubles the samples: 0.25 becomes
    // 0.5 and -0.5 becomes -1.
    effect->setParameter(effect, 0, 1.0f);
    dispatch(effSetBlockSize, 0, 1024);
    for (const size_t frames : {64u, 3000u}) {
        Samples left(frames, 0.25f), right(frames, -0.5f);
        processInPlace(left, right);
        EXPECT_EQ(left, Samples(frames, 0.5f));
        EXPECT_EQ(right, Samples(frames, -1.0f));
        // Set only after the first block, so the 64 frames run without host time, at position 0
        // and the fallback tempo of 120, and the 3000 frames start at 1000.
        host.time = &time;
    }
    EXPECT_EQ(Probe::current->getBlockSize(), 1024);
    EXPECT_EQ(Probe::current->calls[0].transport.tempo, 120.0f);
    std::vector<std::pair<int, double>> pieces;
    for (const Probe::Call& call : Probe::current->calls)
        pieces.emplace_back(call.frames, call.transport.samplePosition);
    // 3000 frames make pieces of 1024, 1024 and 952, and each position is the previous one plus
    // the previous length: 1000, 2024, 3048.
    EXPECT_EQ(pieces, (std::vector<std::pair<int, double>>{{64, 0.0}, {1024, 1000.0}, {1024, 2024.0}, {952, 3048.0}}));
}

TEST_F(Vst2Wrapper, FeedsAMonoInputToBothSides) {
    VstSpeakerArrangement mono{kArrangementMono, 1};
    // The input arrangement travels as a pointer in the value argument; the output arrangement,
    // which would be in `ptr`, is left null.
    EXPECT_EQ(dispatch(effSetSpeakerArrangement, 0, reinterpret_cast<int64_t>(&mono)), 1);
    // The 9.0 stands for whatever a host leaves in the unused channel. It must not be heard,
    // although the buffer is also the right output.
    Samples left(8, 0.25f), right(8, 9.0f);
    processInPlace(left, right);
    EXPECT_EQ(right, left);
}

TEST_F(Vst2Wrapper, AdvancesTheTransportFromSubBlockToSubBlock) {
    // A beat lasts 400 frames.
    VstTimeInfo time{.samplePos = 1000, .ppqPos = 1.25, .tempo = 1200, .flags = kVstTransportPlaying};
    host.time = &time;
    dispatch(effSetSampleRate, 0, 0, nullptr, 8000.0f);
    // Splits the 150 frames into 100 and 50, without the host announcing a smaller block.
    Probe::current->subBlockLimit = 100;
    Samples audio(150);
    processInPlace(audio, audio);

    ASSERT_EQ(Probe::current->calls.size(), 2u);
    const auto& [frames, transport, sideChain] = Probe::current->calls[1];
    // The second piece starts 100 frames later, a quarter of a beat: 1.25 + 100 / 400 = 1.5. Half
    // a beat remains to the next one, which is 200 frames.
    EXPECT_EQ(std::tuple(frames, transport.samplePosition, transport.ppqPosition, transport.samplesToNextBeat),
              std::tuple(50, 1100.0, 1.5, 200));
    EXPECT_TRUE(transport.playing && !transport.recording);
}

TEST_F(Vst2Wrapper, ReportsOwnChangesButNoEchoes) {
    effect->setParameter(effect, 0, 0.25f);
    // There is no parameter 2; the call has to be harmless and must not be reported either.
    effect->setParameter(effect, 2, 0.25f);
    EXPECT_TRUE(host.automation.empty());

    // The host's echo is dropped, but not what another thread sets meanwhile.
    host.onAutomate = [this] {
        // Comes back on the reporting thread during the report. If it were applied, the gain would
        // end at 0 instead of 1.5.
        effect->setParameter(effect, 0, 0.0f);
        // Joined inside the callback, so the wrapper must not hold a lock during the report that
        // setParameter on another thread waits for, or both would hang.
        std::thread([this] { effect->setParameter(effect, 1, 1.0f); }).join();
    };
    Probe& probe = *Probe::current;
    probe.gain.setValue(1.5f);
    probe.performEdit(&probe.gain);
    // A gain of 1.5 is 0.75 of the range. It is reported twice, once by setValue and once by
    // performEdit.
    EXPECT_EQ(host.automation, (std::vector<std::pair<int, float>>{{0, 0.75f}, {0, 0.75f}}));
    EXPECT_EQ(probe.gain.getValue(), 1.5f);
    EXPECT_TRUE(probe.bypass.getBoolValue());
}

TEST_F(Vst2Wrapper, LetsTheHostLinkTwoInstances) {
    // Taken before the second instance opens, so that it stays the fixture's own probe whatever
    // Probe::current names later.
    Probe& first = *Probe::current;
    AEffect* second = VSTPluginMain(hostCallback);
    // The second instance is set on the same thread while the first one reports. Echoes must
    // therefore be told apart per instance; a flag per thread or process would drop this linked
    // change.
    host.onAutomate = [=] { second->setParameter(second, 0, 1.0f); };
    first.gain.setValue(2.0f);
    EXPECT_EQ(second->getParameter(second, 0), 1.0f);
    // The fixture closes only `effect`, so this one has to be closed here.
    second->dispatcher(second, effClose, 0, 0, nullptr, 0.0f);
}

TEST_F(Vst2Wrapper, IsAShellForSeveralPlugins) {
    // With two plug-ins in the library and no wanted id, the entry point returns a shell: category
    // 10, id 0 and no parameters.
    Probe::library().plugins.push_back({.uniqueId = 'Prb2', .name = "Second"});
    reopen();
    EXPECT_EQ(std::tuple(dispatch(effGetPlugCategory), effect->uniqueID, effect->numParams), std::tuple(10, 0, 0));
    // Each query moves on by one plug-in. Id 0 with an empty name ends the list, and the query
    // after that starts again at the first.
    for (const auto& [id, name] : {std::pair{'Prb1', "Probe"}, {'Prb2', "Second"}, {0, ""}, {'Prb1', "Probe"}}) {
        char text[64];
        EXPECT_EQ(dispatch(effShellGetNextPlugin, 0, 0, text), id);
        EXPECT_STREQ(text, name);
    }
    // The host names its choice through audioMasterCurrentId, and the entry point then opens that
    // plug-in instead of the shell.
    host.wantedId = 'Prb2';
    reopen();
    EXPECT_EQ(std::tuple(dispatch(effGetPlugCategory), effect->uniqueID, effect->numParams), std::tuple(0, 'Prb2', 2));
}

TEST_F(Vst2Wrapper, DeliversAnInstrumentsMidiWithTheNextBlock) {
    Probe::library().plugins[0].type = PluginType::OtherInstrument;
    reopen();
    EXPECT_EQ(dispatch(effGetPlugCategory), 2);

    // Status 0x93 is a note-on for channel 3, counted from 0, with note 60 and the full velocity
    // 127, which arrives as 1.0.
    VstMidiEvent note{.type = kVstMidiType, .deltaFrames = 5, .midiData = {0x93, 60, 127}};
    VstMidiEvent systemExclusive{.type = 6};
    // Puts the event pointers right behind the header, as in the list that a host sends. The event
    // of another type comes first, so skipping it must not end the loop before the note.
    struct {
        VstEvents header{2};
        VstMidiEvent* events[2];
    } list{.events = {&systemExclusive, &note}};
    dispatch(effProcessEvents, 0, 0, &list);
    Samples audio(8);
    processInPlace(audio, audio);
    // The second block must not deliver the note again, hence the single event expected below.
    processInPlace(audio, audio);

    ASSERT_EQ(Probe::current->midi.size(), 1u);
    const MidiEvent& event = Probe::current->midi[0];
    EXPECT_EQ(std::tuple(event.sampleOffset, event.note, event.channel, event.velocity), std::tuple(5, 60, 3, 1.0f));
}

TEST_F(Vst2Wrapper, OpensTheEditorInAChildWindowAndCleansUp) {
    ERect* rect = nullptr;
    ASSERT_EQ(dispatch(effEditGetRect, 0, 0, &rect), 1);
    EXPECT_EQ(std::tuple(rect->top, rect->left, rect->bottom, rect->right), std::tuple(0, 0, 400, 700));
    // Without a parent window the editor does not open.
    EXPECT_EQ(dispatch(effEditOpen), 0);

    const HWND parent = CreateWindowW(L"STATIC", L"", 0, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(dispatch(effEditOpen, 0, 0, parent), 1);
    // Opening again without a close in between must succeed too.
    ASSERT_EQ(dispatch(effEditOpen, 0, 0, parent), 1);
    const ProbeEditor& editor = Probe::current->probeEditor();
    EXPECT_EQ(editor.parent, GetWindow(parent, GW_CHILD));
    // Read while the window exists, because the class is looked up by this name after the close.
    wchar_t className[64] = {};
    GetClassNameW(GetWindow(parent, GW_CHILD), className, 64);

    // The character comes in the index, the virtual key in the value and the modifiers in the
    // float argument.
    EXPECT_EQ(dispatch(effEditKeyDown, 'a', 11, nullptr, 9.0f), 1);
    EXPECT_EQ(std::tuple(editor.lastKey.character, editor.lastKey.virtualKey, editor.lastKey.modifiers),
              std::tuple('a', 11, 9));
    EXPECT_EQ(dispatch(effVendorSpecific, 'stCa', 'Whee', nullptr, -2.0f), 1);
    EXPECT_EQ(editor.lastWheel, -2.0f);

    close();  // with the editor still open
    WNDCLASSW windowClass;
    EXPECT_EQ(GetWindow(parent, GW_CHILD), nullptr);
    // The lookup fails only if the class was unregistered. Windows does not do that when a DLL is
    // unloaded, and a class left behind would point to a window procedure that is gone.
    EXPECT_FALSE(GetClassInfoW(GetModuleHandleW(nullptr), className, &windowClass));
    DestroyWindow(parent);
}

}  // namespace

// What a host and the plug-in agree on before audio flows: channel arrangements, the processing switch and the
// programs that a host lists.

#include "host/Vst2Plugin.h"
#include "suite/Row.h"

#include <gtest/gtest.h>

namespace Suite {
namespace {

using namespace Host;

constexpr int kFrames = 512;
constexpr float kCanary = 1234.5f;

/// Channels as a host hands them over: each a block of its own, and one more pointer behind the array, to a canary
/// block that the plug-in must neither read into its output nor write.
class HostChannels {
public:
    explicit HostChannels(int channels, float fill = 0.25f)
        : samples(static_cast<size_t>(channels), Samples(kFrames, fill)) {
        for (Samples& channel : samples)
            pointers.push_back(channel.data());
        pointers.push_back(canary.data());
    }

    float** array() { return pointers.data(); }
    int count() const { return static_cast<int>(samples.size()); }
    bool canaryIntact() const { return canary == Samples(kFrames, kCanary); }
    /// False while it still holds what it was filled with.
    bool written(int channel, float fill) const {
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
    std::vector<int32_t> words(2 + kWordsPerSpeaker * static_cast<size_t>(channels));
    words[0] = channels == 1 ? Vst2::kArrangementMono : channels == 2 ? Vst2::kArrangementStereo : kCustom;
    words[1] = channels;
    return words;
}

TEST(Vst2Arrangements, AreMonoOrStereoAndNoChannelBeyondThemIsTouched) {
    Vst2Plugin plugin(libraryPath(kRow.name, Format::Vst2));
    Vst2::AEffect& effect = plugin.effectRecord();
    const int announcedInputs = effect.numInputs;
    ASSERT_EQ(std::tuple(announcedInputs, effect.numOutputs), std::tuple(kRow.hasSideChain ? 4 : 2, 2));

    struct Case {
        int inputs, outputs;
        bool accepted;
    };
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
        plugin.dispatch(Vst2::effMainsChanged, 0, 0);
        EXPECT_EQ(
            plugin.dispatch(Vst2::effSetSpeakerArrangement, 0, reinterpret_cast<int64_t>(input.data()), output.data()),
            accepted)
            << inputs << " in, " << outputs << " out";
        EXPECT_EQ(std::tuple(effect.numInputs, effect.numOutputs), std::tuple(announcedInputs, 2));
        plugin.dispatch(Vst2::effMainsChanged, 0, 1);

        // After a refusal the host passes what was announced.
        HostChannels in(accepted ? inputs : effect.numInputs), out(accepted ? outputs : effect.numOutputs, kCanary);
        for (int block = 0; block < 4; ++block)
            effect.processReplacing(&effect, in.array(), out.array(), kFrames);
        EXPECT_TRUE(in.canaryIntact() && out.canaryIntact()) << inputs << " in, " << outputs << " out";
        EXPECT_TRUE(out.written(0, kCanary) && out.written(out.count() - 1, kCanary))
            << inputs << " in, " << outputs << " out";
    }
}

}  // namespace
}  // namespace Suite

// A host may save and load the state and change parameters on threads of its own while audio runs and the user opens
// and closes the editor.

#include "host/AudioThread.h"
#include "suite/Row.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>

namespace Suite {
namespace {

using namespace Host;

class OtherThreads : public testing::TestWithParam<Format> {};

INSTANTIATE_TEST_SUITE_P(, OtherThreads, testing::ValuesIn(kFormats),
                         [](const auto& test) { return formatName(test.param); });

TEST_P(OtherThreads, ChangeStateAndParametersWhileAudioRunsAndTheEditorComesAndGoes) {
    const auto plugin = Plugin::load(kRow.name, GetParam());
    kRow.equip(*plugin);
    const Bytes defaults = plugin->state();
    plugin->set(kRow.working);
    const Bytes working = plugin->state();

    std::vector<std::string> names;
    for (const ParameterInfo& parameter : plugin->parameters())
        if (parameter.name != "Bypass")
            names.push_back(parameter.name);

    std::atomic<int> hostRounds{0};
    {
        const AudioThread audio(*plugin, demoLoop());
        std::jthread host([&](std::stop_token stop) {
            std::mt19937 random(3);
            for (; !stop.stop_requested(); ++hostRounds) {
                plugin->setState(hostRounds % 2 ? working : defaults);
                EXPECT_FALSE(plugin->state().empty());
                for (const std::string& name : names)
                    plugin->setNormalized(name, std::uniform_real_distribution(0.0, 1.0)(random));
            }
        });
        // On a busy machine the other threads may need more of the editor's rounds to get going.
        constexpr int kRounds = 4, kMostRounds = 200;
        for (int round = 0; round < kRounds || ((hostRounds < 2 || audio.blocksPlayed() == 0) && round < kMostRounds);
             ++round) {
            plugin->openEditor().pump(250);
            plugin->closeEditor();
        }
        host.request_stop();
        host.join();
        EXPECT_GT(audio.blocksPlayed(), 0);
    }
    EXPECT_GT(hostRounds, 1);

    plugin->setState(working);
    plugin->reset();
    const Stereo output = plugin->render(stereoNoise(0.7f, 22050), noise(0.7f, 22050, 7));
    ASSERT_TRUE(isFinite(output));
    const double level = rms(Signal(output.left).last(11025));
    EXPECT_TRUE(level > 1e-3 && level < 10.0) << "a level of " << level;
}

}  // namespace
}  // namespace Suite

// What a host offers that the plug-in must not take, and how it says so: rates that no host has, chunks that it can't
// read, values that are no number and parameters that don't exist.

#include "host/AaxPlugin.h"
#include "host/Vst2Plugin.h"
#include "host/Vst3Plugin.h"
#include "suite/Row.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace Suite {
namespace {

using namespace Host;

constexpr int kFrames = 512;

std::unique_ptr<Plugin> loadWorking(Format format) {
    auto plugin = Plugin::load(kRow.name, format);
    setToWork(*plugin);
    return plugin;
}

/// Hands the plug-in a rate as a host of the format does, with processing stopped, and changes nothing else. False
/// when the plug-in answers that it refuses the rate; VST 2.4 has no answer.
bool offerRate(Plugin& plugin, Format format, double rate) {
    switch (format) {
    case Format::Vst2: {
        auto& vst2 = dynamic_cast<Vst2Plugin&>(plugin);
        vst2.dispatch(Vst2::effMainsChanged, 0, 0);
        vst2.dispatch(Vst2::effSetSampleRate, 0, 0, nullptr, static_cast<float>(rate));
        vst2.dispatch(Vst2::effSetBlockSize, 0, kFrames);
        vst2.dispatch(Vst2::effMainsChanged, 0, 1);
        return true;
    }
    case Format::Vst3: {
        auto& vst3 = dynamic_cast<Vst3Plugin&>(plugin);
        vst3.processor().setProcessing(false);
        EXPECT_EQ(vst3.component().setActive(false), Vst3::kResultOk);
        const Vst3::ProcessSetup setup{Vst3::kRealtime, Vst3::kSample32, kFrames, rate};
        const bool taken = vst3.processor().setupProcessing(&setup) == Vst3::kResultOk;
        EXPECT_EQ(vst3.component().setActive(true), Vst3::kResultOk);
        vst3.processor().setProcessing(true);
        return taken;
    }
    case Format::Aax:
        // The host creates the instance at its rate, and gives the rate with every block.
        plugin.prepare(rate, kFrames);
        return true;
    }
    return false;
}

TEST(SampleRates, OutsideTheRangeAreRefusedAndChangeNothing) {
    const Stereo input = stereoNoise(0.7f, 22050, 5);
    for (const Format format : kFormats) {
        const auto untouched = loadWorking(format);
        const Stereo expected = untouched->render(input);
        for (const double rate : {0.0, double{NAN}, -44100.0, 1.0, 10.0, 7999.0, 768001.0, 1e9}) {
            const auto plugin = loadWorking(format);
            EXPECT_FALSE(offerRate(*plugin, format, rate) && format == Format::Vst3) << rate << " Hz";
            EXPECT_EQ(plugin->latency(), untouched->latency()) << formatName(format) << ", " << rate << " Hz";
            EXPECT_EQ(plugin->tail(), untouched->tail()) << formatName(format) << ", " << rate << " Hz";
            EXPECT_TRUE(plugin->render(input) == expected) << formatName(format) << ", " << rate << " Hz";
        }
    }
}

TEST(SampleRates, AtTheEndsOfTheRangeAreTaken) {
    // The latency is the limiter's look-ahead, about 2 ms, plus the effect's own, which lasts about as long at any
    // rate; a rate that was not taken would leave the frames of 44100 Hz, 11 ms at 8 kHz and 0.1 ms at 768 kHz.
    const double milliseconds = 1000.0 * kRow.latency / 44100.0;
    for (const Format format : kFormats)
        for (const double rate : {8000.0, 768000.0}) {
            const auto plugin = loadWorking(format);
            EXPECT_TRUE(offerRate(*plugin, format, rate)) << formatName(format) << ", " << rate << " Hz";
            EXPECT_NEAR(1000.0 * plugin->latency() / rate, milliseconds, 1.0)
                << formatName(format) << ", " << rate << " Hz";
        }
}

/// Chunks that no plug-in can read: a valid one cut in half, garbage, zeros.
std::vector<std::pair<const char*, Bytes>> unreadableChunks(const Bytes& valid) {
    Bytes garbage(1000);
    std::mt19937 random(11);
    for (uint8_t& byte : garbage)
        byte = static_cast<uint8_t>(random());
    return {{"half a chunk", Bytes(valid.begin(), valid.begin() + std::ssize(valid) / 2)},
            {"1000 bytes of garbage", garbage},
            {"64 zero bytes", Bytes(64)}};
}

TEST(Vst2Chunks, AnswerZeroWhenRefusedAndTheirSizeWhenTaken) {
    Vst2Plugin plugin(libraryPath(kRow.name, Format::Vst2));
    setToWork(plugin);
    Bytes chunk = plugin.state();
    const Bytes before = plugin.state();
    for (const int32_t isPreset : {0, 1}) {
        for (auto& [what, refused] : unreadableChunks(chunk)) {
            EXPECT_EQ(plugin.dispatch(Vst2::effSetChunk, isPreset, std::ssize(refused), refused.data()), 0) << what;
            EXPECT_EQ(plugin.state(), before) << what;
        }
        EXPECT_EQ(plugin.dispatch(Vst2::effSetChunk, isPreset, std::ssize(chunk), chunk.data()), std::ssize(chunk));
    }
}

TEST(AaxChunks, AnswerAnErrorWhenRefused) {
    AaxPlugin plugin(libraryPath(kRow.name, Format::Aax));
    setToWork(plugin);
    const Bytes before = plugin.state();
    for (const auto& [what, refused] : unreadableChunks(before)) {
        EXPECT_NE(plugin.instance().setChunk(AaxInstance::kStateChunkId, refused), Aax::kSuccess) << what;
        EXPECT_EQ(plugin.state(), before) << what;
    }
    EXPECT_EQ(plugin.instance().setChunk(AaxInstance::kStateChunkId, before), Aax::kSuccess);
}

TEST(Vst3Parameters, RefuseValuesThatAreNoNumberAndTagsThatNameNone) {
    Vst3Plugin plugin(libraryPath(kRow.name, Format::Vst3));
    plugin.processor().setProcessing(false);  // so that a value that is taken is applied at once
    Vst3::IEditController& controller = plugin.controller();
    std::vector<Vst3::ParamId> tags;
    for (int32_t index = 0; index < controller.getParameterCount(); ++index) {
        Vst3::ParameterInfo info{};
        ASSERT_EQ(controller.getParameterInfo(index, &info), Vst3::kResultOk);
        tags.push_back(info.id);
    }
    const Bytes before = plugin.state();
    for (const Vst3::ParamId tag : tags) {
        const double shown = controller.getParamNormalized(tag);
        EXPECT_EQ(controller.setParamNormalized(tag, NAN), Vst3::kResultFalse) << tag;
        EXPECT_EQ(controller.getParamNormalized(tag), shown) << tag;
    }
    for (const Vst3::ParamId tag : {Vst3::ParamId{99999}, Vst3::ParamId{0xFFFFFFFF}, Vst3::ParamId{0x80000000}}) {
        ASSERT_EQ(std::ranges::count(tags, tag), 0) << tag;
        EXPECT_EQ(controller.setParamNormalized(tag, 0.5), Vst3::kResultFalse) << tag;
    }
    EXPECT_EQ(plugin.state(), before);
    EXPECT_EQ(controller.setParamNormalized(tags.front(), 1.0 - controller.getParamNormalized(tags.front())),
              Vst3::kResultOk);
}

}  // namespace
}  // namespace Suite

// What a host offers that the plug-in must not take, and how it says so: rates that no host has.

#include "host/AaxPlugin.h"
#include "host/Vst2Plugin.h"
#include "host/Vst3Plugin.h"
#include "suite/Row.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Suite {
namespace {

using namespace Host;

constexpr int kFrames = 512;

std::unique_ptr<Plugin> loadWorking(Format format) {
    auto plugin = Plugin::load(kRow.name, format);
    kRow.equip(*plugin);
    plugin->set(kRow.working);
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

}  // namespace
}  // namespace Suite

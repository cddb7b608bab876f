// The checks that every plug-in passes, through its built library, in every format.

#include "host/AaxPlugin.h"
#include "host/AudioThread.h"
#include "host/File.h"
#include "host/Vst3Plugin.h"
#include "platform/vst3/Text.h"
#include "suite/Row.h"
#include "suite/checks/Imports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <random>
#include <ranges>
#include <set>
#include <thread>

namespace Suite {
namespace {

using namespace Host;

constexpr size_t kHalfASecond = 22050;

/// Random settings, the same in every run.
class Dice {
public:
    double position() { return std::clamp(std::uniform_real_distribution(-0.2, 1.2)(random), 0.0, 1.0); }
    int upTo(int most) { return std::uniform_int_distribution(0, most)(random); }

    /// Sets every parameter, hidden ones too, often to an end of its range. The bypass stays off.
    void scramble(Plugin& plugin) {
        Bytes state = plugin.state();
        for (const StoredParameter& parameter : storedParameters(state))
            if (parameter.id != "kBypass")
                state = withStoredValue(state, parameter.id,
                                        std::lerp(parameter.min, parameter.max, static_cast<float>(position())));
        plugin.setState(state);
    }

    /// Processes the audio in place, in blocks of any size, each with a change of one of these parameters.
    void play(Plugin& plugin, Stereo& audio, const std::vector<std::string>& automated) {
        for (size_t at = 0; at < audio.size();) {
            const int frames =
                std::min(upTo(upTo(3) == 0 ? 2 : plugin.blockSize()), static_cast<int>(audio.size() - at));
            plugin.automate(automated[upTo(static_cast<int>(automated.size()) - 1)], position(), upTo(frames));
            float* const left = &audio.left[at];
            float* const right = &audio.right[at];
            plugin.process({{left, right}, {left, right}, frames});
            at += static_cast<size_t>(frames);
        }
    }

private:
    std::mt19937 random{1};
};

std::vector<std::string> namesOf(const Plugin& plugin) {
    std::vector<std::string> names;
    for (const ParameterInfo& parameter : plugin.parameters())
        names.push_back(parameter.name);
    return names;
}

/// How late an impulse comes out: its peak, or through converters, whose delay falls between frames, the centre of the
/// mass around it, so that the delay counts as it falls and not by the phase of the peak.
double measuredDelay(Plugin& plugin, size_t impulseAt = 5000) {  // ramps have settled by then
    constexpr size_t kAround = 24;
    const Samples output = plugin.render(impulse(0.25f, 2 * impulseAt, impulseAt)).left;
    const size_t peakAt = peakPosition(output);
    if (!kRow.convertsRate)
        return static_cast<double>(peakAt) - static_cast<double>(impulseAt);
    double mass = 0.0, moment = 0.0;
    for (size_t i = peakAt - kAround; i <= peakAt + kAround; ++i) {
        mass += output[i];
        moment += output[i] * static_cast<double>(i);
    }
    return moment / mass - static_cast<double>(impulseAt);
}

size_t pixelsApart(const Image& one, const Image& other) {
    if (one.size != other.size)
        return one.pixels.size();
    return static_cast<size_t>(std::ranges::count(std::views::iota(size_t{0}, one.pixels.size()), true,
                                                  [&](size_t i) { return one.pixels[i] != other.pixels[i]; }));
}

/// Buttons fade, and knobs glide to a new value, also to one that came while the editor was closed.
Image stillPicture(Plugin& plugin) {
    Image picture = plugin.openEditor().screenshot();
    for (int round = 0; round < 30; ++round) {
        Image next = plugin.openEditor().screenshot();
        if (next == picture)
            break;
        picture = std::move(next);
    }
    return picture;
}

/// The side-chain is mono, as AAX has it.
Stereo renderNoise(Plugin& plugin) {
    return plugin.render(stereoNoise(0.7f, kHalfASecond), noise(0.7f, kHalfASecond, 7));
}

class EveryFormat : public testing::TestWithParam<Format> {
protected:
    std::unique_ptr<Plugin> plugin = Plugin::load(kRow.name, GetParam());
    Dice dice;
};

INSTANTIATE_TEST_SUITE_P(, EveryFormat, testing::ValuesIn(kFormats),
                         [](const auto& test) { return formatName(test.param); });

TEST(Library, IsOneFileThatNeedsOnlyWindows) {
    const Module module(libraryPath(kRow.name, Format::Vst2));
    EXPECT_TRUE(Host::readFile(module.path()) == Host::readFile(libraryPath(kRow.name, Format::Vst3)));

    const std::set<std::string> windows{"advapi32.dll", "comdlg32.dll", "gdi32.dll",   "kernel32.dll", "msvcrt.dll",
                                        "ole32.dll",    "shell32.dll",  "shlwapi.dll", "user32.dll",   "ws2_32.dll"};
    for (const std::string& library : importedLibraries(module))
        EXPECT_TRUE(windows.contains(library)) << library;
    for (const char* olderName : {"main", "MAIN"})
        EXPECT_EQ(module.function<void*>(olderName), module.function<void*>("VSTPluginMain"));
    for (const char* name : {"ACFRegisterPlugin", "ACFRegisterComponent", "ACFGetClassFactory", "ACFCanUnloadNow",
                             "ACFStartup", "ACFShutdown", "ACFGetSDKVersion"})
        EXPECT_NO_THROW(module.function<void*>(name)) << name;
}

TEST_P(EveryFormat, ShowsItsIdentityAndParameters) {
    const bool isAax = GetParam() == Format::Aax;
    const Identity& identity = plugin->identity();
    EXPECT_EQ(identity.name, kRow.shownName);
    EXPECT_EQ(identity.vendor, isAax ? "pannifold Audio" : "Drumlocke");
    EXPECT_EQ(identity.uniqueId, Core::fourCC(kRow.uniqueId));
    EXPECT_EQ(identity.hasSideChain, kRow.hasSideChain);

    std::vector<std::string> expected = kRow.parameters;
    expected.insert(expected.end(),
                    {"Input Gain", "Output Gain", "Output Limiter", "Output Limiter Release", "Bypass"});
    EXPECT_EQ(namesOf(*plugin), expected);
    EXPECT_EQ(plugin->text("Input Gain"), isAax ? "0.50" : "+0.00dB");
}

TEST(TestHost, TakesEachParameterByItsLongNameOrShortName) {
    const auto plugin = Plugin::load(kRow.name, Format::Vst3);
    const Bytes defaults = plugin->state();
    for (const auto& [name, shortName] : plugin->parameters()) {
        // Such a name goes by the string id, which may be another parameter's: YOX MB Distortion's "FreqB1B2".
        if (hasStoredValue(defaults, shortName))
            continue;
        const auto fresh = Plugin::load(kRow.name, Format::Vst3);
        plugin->setNormalized(name, fresh->normalized(name) < 0.5 ? 0.75 : 0.25);
        const float value = plugin->get(name);
        const float tolerance = 1e-5f * std::max(1.0f, std::abs(value));
        fresh->set(shortName, value);
        EXPECT_NEAR(fresh->get(name), value, tolerance) << shortName;
        EXPECT_NEAR(fresh->get(shortName), value, tolerance) << shortName;
    }
    EXPECT_THROW(plugin->set("No Such Parameter", 0.0f), std::runtime_error);
}

TEST_P(EveryFormat, DelaysByTheLatencyThatItReports) {
    EXPECT_EQ(plugin->latency(), kRow.latency);
    // Each case in an instance just prepared for its rate. A reset at the same rate leaves the converters of an effect
    // that runs at 44100 Hz inside at the phase they had reached, which may hold the signal back by another frame or
    // two.
    for (const double rate : {44100.0, 48000.0, 96000.0}) {
        for (const auto& [limiter, bypass] : {std::pair{1.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}}) {
            const auto prepared = Plugin::load(kRow.name, GetParam());
            std::vector<Setting> settings = kRow.dry;
            settings.insert(settings.end(), {{"Output Limiter", limiter}, {"Bypass", bypass}});
            prepared->set(settings);
            prepared->prepare(rate);
            // At several phases between the host's rate and 44100 Hz, which move the centre by a fraction of a frame.
            double sum = 0.0;
            for (const size_t impulseAt : {5000, 5003, 5007, 5010}) {
                const double delay = measuredDelay(*prepared, impulseAt);
                EXPECT_NEAR(delay, prepared->latency(), 1.0) << rate << " Hz, impulse at " << impulseAt;
                sum += delay;
            }
            EXPECT_EQ(std::lround(sum / 4), prepared->latency())
                << rate << " Hz, limiter " << limiter << ", bypass " << bypass;
        }
    }
}

TEST_P(EveryFormat, KeepsItsLatencyThroughChangesOfRate) {
    // Each change once took the look-ahead that the last rate had left, rounded down again.
    for (const double rate : {44100.0, 48000.0, 44100.0, 96000.0, 44100.0, 192000.0, 22050.0, 44100.0}) {
        plugin->prepare(rate);
        const auto fresh = Plugin::load(kRow.name, GetParam());
        fresh->prepare(rate);
        EXPECT_EQ(plugin->latency(), fresh->latency()) << rate << " Hz";
    }
    EXPECT_EQ(plugin->latency(), kRow.latency);
}

TEST_P(EveryFormat, ReportsATailThatCoversWhatItRings) {
    if (GetParam() == Format::Aax)
        GTEST_SKIP() << "the format has no tail";
    constexpr int64_t kLongestChecked = 30 * 44100;
    for (const bool working : {false, true}) {
        if (working)
            setToWork(*plugin);
        const int64_t tail = reportedTail(*plugin);
        ASSERT_LT(tail, kLongestChecked) << (working ? "working settings" : "defaults");
        const size_t ring =
            measuredRing(*plugin, stereoNoise(0.7f, kHalfASecond), static_cast<size_t>(tail) + kHalfASecond);
        EXPECT_LE(static_cast<int64_t>(ring), tail) << (working ? "working settings" : "defaults");
        EXPECT_GE(tail, plugin->latency());
    }
}

TEST_P(EveryFormat, RestoresEveryParameterIntoANewInstance) {
    dice.scramble(*plugin);
    plugin->set("Bypass", 1.0f);
    const auto restored = Plugin::load(kRow.name, GetParam());
    restored->setState(plugin->state());

    EXPECT_TRUE(storedParameters(restored->state()) == storedParameters(plugin->state()));
    for (const std::string& name : namesOf(*plugin))
        EXPECT_NEAR(restored->normalized(name), plugin->normalized(name), 1e-6) << name;
}

TEST_P(EveryFormat, RestoresTheSoundIntoANewInstance) {
    setToWork(*plugin);
    const auto restored = Plugin::load(kRow.name, GetParam());
    restored->setState(plugin->state());
    restored->reset();

    const Stereo original = renderNoise(*plugin);
    EXPECT_LT(maxDifference(renderNoise(*restored), original), 1e-4f);
    EXPECT_GT(maxDifference(renderNoise(*Plugin::load(kRow.name, GetParam())), original), 1e-2f)
        << "the working settings sound like the defaults";
}

TEST(AllFormats, GiveTheSameAudio) {
    std::vector<Stereo> results;
    for (const Format format : kFormats) {
        const auto plugin = Plugin::load(kRow.name, format);
        plugin->transport = {.tempo = 97.0, .position = 30000};
        setToWork(*plugin);
        results.push_back(renderNoise(*plugin));
        EXPECT_LT(maxDifference(results.back(), results.front()), 1e-6f) << formatName(format);
    }
}

TEST(AaxMonoLayouts, SoundLikeStereoWithEqualSides) {
    const Samples input = noise(1.0f, kHalfASecond);
    const auto renderIn = [&](AAX_EStemFormat inputStem, AAX_EStemFormat outputStem) {
        AaxPlugin plugin(libraryPath(kRow.name, Format::Aax), inputStem, outputStem);
        plugin.prepare(kDefaultRate, 3000);  // more than the wrapper takes at once
        plugin.set({{"Input Gain", 2.0f}, {"Output Gain", 0.5f}});
        setToWork(plugin);
        return plugin.render(input, noise(0.7f, kHalfASecond, 7));
    };
    const Stereo expected = renderIn(AAX_eStemFormat_Stereo, AAX_eStemFormat_Stereo);
    EXPECT_LT(maxDifference(renderIn(AAX_eStemFormat_Mono, AAX_eStemFormat_Stereo), expected), 1e-6f);
    EXPECT_LT(maxDifference(renderIn(AAX_eStemFormat_Mono, AAX_eStemFormat_Mono).left, expected.left), 1e-6f);
}

TEST_P(EveryFormat, StaysFiniteUnderRandomSettingsAndBlocks) {
    struct Project {
        double rate;
        int blockSize;
        double tempo;
    };
    constexpr Project kProjects[] = {{44100, 512, 120}, {48000, 8192, 999}, {8000, 37, 20},     {96000, 1024, 0},
                                     {384000, 256, 90}, {22050.7, 64, 120}, {768000, 2048, 120}};
    std::vector<std::string> automated = namesOf(*plugin);
    automated.pop_back();  // the bypass would hide the effect half of the time
    kRow.equip(*plugin);

    for (const auto& [rate, blockSize, tempo] : kProjects) {
        plugin->prepare(rate, blockSize);
        plugin->transport.tempo = tempo;
        for (int round = 0; round < 4; ++round) {
            dice.scramble(*plugin);
            Stereo audio = stereoNoise(1.0f, 12000);
            dice.play(*plugin, audio, automated);
            ASSERT_TRUE(isFinite(audio)) << rate << " Hz, blocks of " << blockSize << ", round " << round;
        }
    }
}

TEST_P(EveryFormat, SoundsAgainAfterInputThatIsNoSound) {
    setToWork(*plugin);
    for (const float sample : {NAN, INFINITY, -1e30f}) {
        const Samples poison(2048, sample);
        plugin->render(poison, poison);
        plugin->reset();
        const Stereo output = renderNoise(*plugin);
        const double level = rms(Signal(output.left).last(kHalfASecond / 2));
        EXPECT_TRUE(level > 1e-3 && level < 10.0) << "a level of " << level << " after " << sample;
    }
}

/// As hosts pass them on from a faulty plug-in upstream: samples that are no sound, in one frame of the left side or in
/// a whole block of every channel, the side-chain's too. They must not silence the plug-in until the host resets it:
/// it plays on as though they had been silence, at the latest once what they left in its tail has died away.
TEST_P(EveryFormat, PlaysOnWithoutAResetAfterInputThatIsNoSound) {
    constexpr size_t kBadAt = 10 * Plugin::kDefaultBlockSize + 100;
    constexpr size_t kSecond = 44100;
    constexpr size_t kCompared = kHalfASecond / 2;
    constexpr int64_t kLongestTail = 20 * 44100;
    const auto from = [](const Stereo& audio, size_t frame) {
        return Stereo({audio.left.begin() + frame, audio.left.end()}, {audio.right.begin() + frame, audio.right.end()});
    };
    const std::vector<Setting> defaults;
    const std::vector<Setting>& ringing = kRow.ringing.empty() ? kRow.working : kRow.ringing;
    for (const std::vector<Setting>* settings : {&defaults, &ringing}) {
        const auto instance = [&](Format format) {
            auto made = Plugin::load(kRow.name, format);
            kRow.equip(*made);
            made->set(*settings);
            return made;
        };
        const int64_t tail = reportedTail(*instance(Format::Vst3));  // the same in a format that has no such notion
        ASSERT_LE(tail, kLongestTail) << "the settings ring for too long to be compared";
        for (const size_t badFrames : {size_t{1}, size_t{Plugin::kDefaultBlockSize}}) {
            const size_t settled = kBadAt + badFrames + std::max(kSecond, static_cast<size_t>(tail));
            const Stereo input = stereoNoise(0.3f, settled + kCompared);
            const Stereo key = noise(0.3f, input.size(), 7);
            int latency = 0;
            const auto renderWith = [&](float sample) {
                Stereo poisoned = input, poisonedKey = key;
                for (Samples* channel : {&poisoned.left, &poisoned.right, &poisonedKey.left, &poisonedKey.right})
                    if (channel == &poisoned.left || badFrames > 1)
                        std::fill_n(channel->begin() + kBadAt, badFrames, sample);
                const auto plugin = instance(GetParam());
                latency = plugin->latency();
                return plugin->render(poisoned, poisonedKey);
            };
            const Stereo expected = renderWith(0.0f);
            for (const float sample : {NAN, INFINITY, -INFINITY, 1e30f}) {
                const std::string what = std::to_string(sample) + " in " + std::to_string(badFrames) + " frames, " +
                                         (settings == &defaults ? "defaults" : "ringing");
                const Stereo output = renderWith(sample);
                const size_t recovered = kBadAt + badFrames + static_cast<size_t>(latency) + Plugin::kDefaultBlockSize;
                EXPECT_TRUE(isFinite(from(output, recovered))) << what << ": the output stays broken";
                EXPECT_LT(maxDifference(from(output, settled), from(expected, settled)), 1e-4f)
                    << what << ": the effect is not as it was";
            }
        }
    }
}

TEST_P(EveryFormat, AllocatesNothingWhileProcessing) {
    std::vector<std::string> automated = namesOf(*plugin);
    for (const std::string& name : kRow.allocating)
        std::erase(automated, name);
    setToWork(*plugin);
    Stereo audio = stereoNoise(1.0f, 2 * kHalfASecond);

    const ModuleAllocationCounter allocations(plugin->module());
    renderNoise(*plugin);
    EXPECT_EQ(allocations.count(), 0) << "with fixed settings";
    dice.play(*plugin, audio, automated);
    EXPECT_EQ(allocations.count(), 0) << "under automation";
    plugin->state();
    EXPECT_GT(allocations.count(), 0) << "the counter sees nothing";
}

TEST(Vst3Texts, AreReadBackAsTheyAreShown) {
    Vst3Plugin plugin(libraryPath(kRow.name, Format::Vst3));
    Vst3::IEditController& controller = plugin.controller();
    for (Vst3::ParamId tag = 0; tag < plugin.parameters().size(); ++tag) {
        for (const double value : {0.0, 0.3, 0.8, 1.0}) {
            Vst3::String128 shown{}, shownAgain{};
            double read = -1.0;
            controller.getParamStringByValue(tag, value, shown);
            EXPECT_EQ(controller.getParamValueByString(tag, shown, &read), Vst3::kResultOk) << Vst3::narrow(shown);
            controller.getParamStringByValue(tag, read, shownAgain);
            EXPECT_TRUE(Vst3::narrow(shownAgain) == Vst3::narrow(shown) || std::abs(read - value) < 1e-3)
                << plugin.parameters()[tag].name << ": " << Vst3::narrow(shown) << " became "
                << Vst3::narrow(shownAgain);
        }
    }
}

/// A host that has stopped processing, or pauses, still changes parameters: the editor must show them.
TEST(AllFormats, EditorFollowsTheHostWhileNoAudioIsProcessed) {
    using namespace std::chrono_literals;
    const auto vst3Without = [](bool paused) {
        return [paused](Plugin& plugin, int index, double value) {
            auto& vst3 = dynamic_cast<Vst3Plugin&>(plugin);
            if (index == 0 && paused)
                std::this_thread::sleep_for(600ms);  // processing, but no block comes
            else if (index == 0)
                vst3.processor().setProcessing(false);
            vst3.controller().setParamNormalized(static_cast<Vst3::ParamId>(index), value);
        };
    };
    const struct {
        const char* host;
        Format format;
        std::function<void(Plugin&, int, double)> set;  // without a process call
    } hosts[] = {
        {"VST 2.4", Format::Vst2,
         [](Plugin& plugin, int index, double value) { plugin.setNormalized(plugin.parameters()[index].name, value); }},
        {"VST 3, processing stopped", Format::Vst3, vst3Without(false)},
        {"VST 3, processing but paused", Format::Vst3, vst3Without(true)},
    };
    for (const auto& [host, format, set] : hosts) {
        const auto plugin = Plugin::load(kRow.name, format);
        const Bytes before = plugin->state();
        const Image shown = stillPicture(*plugin);
        const std::vector<std::string> names = namesOf(*plugin);
        for (int index = 0; index < std::ssize(names); ++index)
            set(*plugin, index, plugin->normalized(names[static_cast<size_t>(index)]) < 0.5 ? 0.9 : 0.1);
        EXPECT_FALSE(storedParameters(plugin->state()) == storedParameters(before)) << host << ": nothing was set";
        const Image followed = stillPicture(*plugin);

        // Opened anew, the editor reads every value.
        plugin->closeEditor();
        const Image expected = stillPicture(*plugin);
        // Knobs and sliders glide to a new value and may stop a hair short of it, which shows in a few pixels.
        EXPECT_LT(4 * pixelsApart(followed, expected), pixelsApart(shown, expected))
            << host << ": the editor does not show what the host set";
    }
}

/// VST 2.4 reads the framework's parameters as they are, so it tells what a VST 3 host has to read.
TEST(Vst3Recall, AnswersWhatTheFrameworkHoldsAndTakesItBackUnchanged) {
    Dice dice;
    const auto original = Plugin::load(kRow.name, Format::Vst3);
    for (const char* which : {"fresh", "scrambled"}) {
        const Bytes saved = original->state();
        const auto vst2 = Plugin::load(kRow.name, Format::Vst2);
        Vst3Plugin vst3(libraryPath(kRow.name, Format::Vst3));
        vst2->setState(saved);
        vst3.setState(saved);
        const std::vector<StoredParameter> restored = storedParameters(vst3.state());
        const std::vector<std::string> names = namesOf(vst3);
        for (const std::string& name : names)
            EXPECT_NEAR(vst3.normalized(name), vst2->normalized(name), 1e-6) << which << ": " << name;

        // Written back as a host reads them: through the controller and the queue, then through the controller alone.
        for (const std::string& name : names)
            vst3.setNormalized(name, vst3.normalized(name));
        EXPECT_TRUE(storedParameters(vst3.state()) == restored) << which << ", through process";
        vst3.processor().setProcessing(false);
        for (Vst3::ParamId tag = 0; tag < names.size(); ++tag)
            vst3.controller().setParamNormalized(tag, vst3.controller().getParamNormalized(tag));
        EXPECT_TRUE(storedParameters(vst3.state()) == restored) << which << ", through the controller";
        dice.scramble(*original);
    }
}

TEST_P(EveryFormat, EditorOpensAgainAndAgainWhileAudioRuns) {
    ASSERT_TRUE(plugin->identity().hasEditor);
    setToWork(*plugin);
    plugin->takeEdits();
    const AudioThread audio(*plugin, demoLoop());
    for (int round = 0; round < 3; ++round) {
        const Image picture = plugin->openEditor().screenshot();
        EXPECT_EQ(picture.size.width, 700);
        EXPECT_GT(std::set(picture.pixels.begin(), picture.pixels.end()).size(), 100u) << "next to nothing is drawn";
        plugin->closeEditor();
    }
    EXPECT_TRUE(plugin->takeEdits().empty()) << "merely looking wrote automation";
}

}  // namespace
}  // namespace Suite

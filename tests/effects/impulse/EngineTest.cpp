/*
 * Plays known signals through the impulse engine and compares the output with values worked out by
 * hand or from formulas. A small subclass starts the engine from neutral settings, so that each
 * test hears just the settings it changes. Impulses arrive either as a stored state or as a wave
 * file written to a temporary folder, and the tests check which of them wins, what a refused one
 * leaves behind and how it sounds. Most inputs are single spikes or constant levels, which make
 * the expected output easy to write down.
 */
#include "Impulses.h"
#include "effects/impulse/CImpulseEngine.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>

namespace {

using enum Impulse::Parameter;
using Settings = std::vector<std::pair<Impulse::Parameter, float>>;

/// Wet only, without pre-delay, and with an envelope that leaves the impulse as it is.
class Engine : public CImpulseEngine {
public:
    // The caller's settings follow the state, so that restoring it cannot replace them. The
    // smoothing is reset last, which makes them count from the first frame; settings changed after
    // construction glide instead. 4096 is the largest block that the tests pass to process().
    explicit Engine(const DecodedSamples& impulse, const Settings& settings = {}) {
        setBlockSize(4096);
        set({{kDryWet, 1}, {kPreDelay, 0}, {kEnvAttackTime, 0}, {kEnvReleaseLevel, 1}});
        setState(containerOf(impulse));
        set(settings);
        resetSmoothing();
    }

    void set(const Settings& settings) {
        for (const auto& [id, value] : settings)
            setParameter(id, value);
    }

    DecodedSamples run(const DecodedSamples& input, const std::vector<int>& blockSizes = {512}) {
        return inBlocks(input, blockSizes, [this](auto& in, auto& out, int n) { process(in, out, n); });
    }
};

/// With this impulse the wet signal is the input times kWet.
const DecodedSamples kPlain = spike(2);
// The spike is 0.5 high. It needs a second frame because rendering silences the last one.
constexpr float kWet = 0.5f * kWetScale;

DecodedSamples steady(float left, float right, int frames) {
    return stereoOf(std::vector(frames, left), std::vector(frames, right));
}

TEST(EngineThreads, HeadAndTailJoinToTheWholeImpulse) {
    // Few enough clicks for a direct convolution, at the ends of blocks of both sizes.
    constexpr int kClicks[] = {0, 1023, 1024, 5000, 8191, 8192, 20001};
    // Lengths on both sides of two blocks of 8192, and a long one. The latest click, at 20001,
    // with the longest impulse reaches frame 20001 + 44998 = 64999, inside the 70000 of the
    // buffers.
    for (const int length : {10000, 16384, 16386, 45000}) {
        // Read back from an engine, so that the expected sum uses the samples as the engine holds
        // them. They are copied before the temporary engine goes away.
        const DecodedSamples stored = *Engine(stereoNoise(length, 5)).getImpulseData();
        DecodedSamples input(70000), expected(70000);
        for (const int at : kClicks) {
            input.left[at] = 1.0f;
            // A different level and sign on the right would reveal swapped or mixed channels.
            input.right[at] = -0.5f;
            for (int k = 0; k < length - 1; ++k) {  // rendering silences the last frame
                expected.left[at + k] += stored.left[k] * kWetScale;
                expected.right[at + k] -= 0.5f * stored.right[k] * kWetScale;
            }
        }
        for (const bool threaded : {false, true}) {
            Engine engine(stored);
            engine.setThreaded(threaded);
            EXPECT_LT(distance(engine.run(input, {512, 1, 4096, 333}), expected), 1e-5f) << length << ", " << threaded;
        }
    }
}

TEST(Engine, MixesAsItsSettingsSay) {
    // Below 0.5 the mix keeps the dry signal whole and fades the wet one in; above, the wet one
    // stays whole and the dry one fades. At 0.25 with an output gain of 2 that gives 2 * (1 + 0.5
    // * kWet) = 2 + kWet, and at 0.75 it gives 0.5 + kWet.
    const struct {
        Settings settings;
        // Expected for 1 on the left and 0 on the right, whose wet middle and side are both kWet /
        // 2. A width of 2 doubles the side to kWet and a mono level of 0.5 halves the middle to
        // kWet / 4, so the outputs are 1.25 and -0.75 times kWet.
        float left, right;
    } cases[] = {
        {{{kDryWet, 0}, {kInputGain, 0.5f}}, 0.5f, 0},
        {{{kDryWet, 0.25f}, {kOutputGain, 2}}, 2 + kWet, 0},
        {{{kDryWet, 0.5f}, {kImpuseGain, 4}}, 1 + 4 * kWet, 0},
        {{{kDryWet, 0.75f}}, 0.5f + kWet, 0},
        {{{kStereoWidth, 0}}, kWet / 2, kWet / 2},
        {{{kStereoWidth, 2}, {kMonoLevel, 0.5f}}, 1.25f * kWet, -0.75f * kWet},
    };
    for (const auto& [settings, left, right] : cases) {
        const DecodedSamples output = Engine(kPlain, settings).run(steady(1, 0, 12000));
        EXPECT_NEAR(output.left.back(), left, 2e-5f) << "case of " << left;
        EXPECT_NEAR(output.right.back(), right, 2e-5f) << "case of " << left;
    }
}

TEST(Engine, GlidesToNewSettings) {
    const auto after200Frames = [](const Settings& change) {
        Engine engine(kPlain);
        engine.set(change);
        // Opposite inputs have no middle, so the left output follows the width directly. As 200 is
        // no multiple of 64, a glide that moved once per block would miss the expected value.
        return engine.run(steady(1, -1, 200), {64}).left.back() / kWet;
    };
    // Each frame covers 0.5% of the remaining way, so about 0.367 of the old gain is left after
    // 200 frames. The width moves by 0.1% and still has 0.819.
    EXPECT_NEAR(after200Frames({{kOutputGain, 0}}), std::pow(0.995, 200), 1e-4);
    EXPECT_NEAR(after200Frames({{kStereoWidth, 0}}), std::pow(0.999, 200), 1e-4);
    // Going from 1 to 0.5 leaves the wet signal whole, so just the dry one fades in on top of it.
    EXPECT_NEAR(after200Frames({{kDryWet, 0.5f}}), 1 + (1 - std::pow(0.995, 200)) / kWet, 1e-3);
}

TEST(Engine, FiltersTheWetSignal) {
    using Complex = std::complex<double>;
    const auto delayAt = [](double hertz) { return std::polar(1.0, -2 * std::numbers::pi * hertz / 44100); };
    // Gain of y[n] = a * x[n] + (1 - a) * y[n - 1]. The filter settings enter squared, so 0.3
    // gives a = 0.09, and the high pass is the input minus such a low pass.
    const auto onePole = [&](double a, double hertz) { return a / (1.0 - (1 - a) * delayAt(hertz)); };
    const auto decibels = [](Complex gain) { return 20 * std::log10(std::abs(gain)); };
    const struct {
        Settings settings;
        double hertz, expected;
    } cases[] = {
        {{{kLowPass, 0.3f}}, 3000, decibels(onePole(0.09, 3000))},
        {{{kHighPass, 0.3f}}, 200, decibels(1.0 - onePole(0.09, 200))},
        {{{kMidBoost, 6}}, 500, 6},
        {{{kMidBoost, 6}}, 0, 0},
        {{{kMidBoost, 6}}, 500 * std::exp2(1.34 / 2), 3},
        {{{kMidBoost, -12}}, 500, -6},
        {{{kMidBoost, -12}}, 0, -12},
        {{{kHighBoost, 24}}, 10154, 24},
    };
    for (const auto& [settings, hertz, expected] : cases) {
        // The input spike makes up for kWet, so an engine without filters would measure 0 dB.
        const DecodedSamples output = Engine(kPlain, settings).run(spike(4000, 0, 1 / kWet));
        Complex response;
        // Evaluates the Fourier sum of the output at one frequency by Horner's scheme, from the
        // last frame back to the first.
        for (int n = output.frames() - 1; n >= 0; --n)
            response = response * delayAt(hertz) + double{output.right[n]};
        EXPECT_NEAR(decibels(response), expected, 0.02) << hertz << " Hz";
    }
}

TEST(Engine, PreDelayIsExactAndReplaysNothingWhenItGrows) {
    Engine engine(kPlain, {{kPreDelay, 1000}});
    // 1000 ms are 44100 frames, and the spike must arrive on exactly that one.
    EXPECT_LT(distance(engine.run(spike(45000, 0, 1)), spike(45000, 44100, kWet)), 1e-6f);

    engine.run(stereoNoise(44100, 1));
    engine.set({{kPreDelay, 10}});
    // At 10 ms, or 441 frames, the 5000 silent ones flush what is audible, but the noise before
    // them is still within reach of a delay of 1000 ms. Growing back to that must not bring it
    // out.
    engine.run(DecodedSamples(5000));
    engine.set({{kPreDelay, 1000}});
    EXPECT_LT(distance(engine.run(DecodedSamples(45000)), DecodedSamples(45000)), 1e-6f);
}

TEST(Engine, AnEmptyImpulseIsASuccessThatPassesTheInput) {
    const TempFolder folder;
    Engine engine(kPlain, {{kOutputGain, 0}});
    engine.loadImpulseFile(writeWave(folder, "Empty.wav", DecodedSamples()));
    EXPECT_FALSE(engine.hasImpulseError());
    EXPECT_EQ(engine.getImpulseName(), "Empty");
    // The input passes although the output gain is 0, as no setting applies without an impulse.
    EXPECT_EQ(distance(engine.run(stereoNoise(600, 1)), stereoNoise(600, 1)), 0.0f);
}

TEST(Engine, RefusesWhatWouldBeTooLongAt44100Hz) {
    const TempFolder folder;
    Engine engine(kPlain);
    // At 1 Hz a frame lasts a second, so tiny files claim long times: 100000 seconds would be 4.41
    // billion frames at 44100 Hz, more than 32 bits can count.
    for (const int seconds : {301, 100000}) {  // the second overflows 32 bits
        engine.loadImpulseFile(writeWave(folder, "Slow.wav", spike(seconds), 1));
        EXPECT_TRUE(engine.hasImpulseError());
        // A refused file leaves the earlier impulse in place, both its name and its sound.
        EXPECT_EQ(engine.getImpulseName(), "Hall");
        EXPECT_LT(distance(engine.run(spike(9, 0, 1)), spike(9, 0, kWet)), 1e-6f);
    }
    engine.loadImpulseFile(writeWave(folder, "Second.wav", spike(48000), 48000));
    EXPECT_FALSE(engine.hasImpulseError());
    EXPECT_EQ(engine.getRawFrames(), 44099);
}

TEST(Engine, ALoadOvertakenByALaterOneOrARestoreChangesNothing) {
    using enum CImpulseEngine::LoadOutcome;
    const TempFolder folder;
    const std::string room = writeWave(folder, "Room.wav", spike(100, 7));
    Engine engine(spike(100, 3));
    // A load is valid as long as its number is the latest. The second beginLoad() outdates the
    // first, and setState() outdates the second, so the spike at 5 from the state is heard and not
    // the one at 7 from the file.
    const uint64_t first = engine.beginLoad();
    const uint64_t second = engine.beginLoad();
    EXPECT_EQ(engine.loadImpulseFile(room, first), kOvertaken);
    engine.setState(containerOf(spike(100, 5)), CImpulseEngine::StoredParameters::kIgnore);
    EXPECT_EQ(engine.loadImpulseFile(room, second), kOvertaken);
    EXPECT_LT(distance(engine.run(spike(20, 0, 1)), spike(20, 5, kWet)), 1e-6f);
    EXPECT_EQ(engine.getImpulseName(), "Hall");

    EXPECT_EQ(engine.loadImpulseFile(room, engine.beginLoad()), kLoaded);
    // An unreadable file is no success, but it keeps the room that was loaded before.
    EXPECT_EQ(engine.loadImpulseFile(folder.write("Notes.wav", "no impulse")), kUnchanged);
    EXPECT_LT(distance(engine.run(spike(20, 0, 1)), spike(20, 7, kWet)), 1e-6f);
    EXPECT_EQ(engine.getImpulseName(), "Room");
}

TEST(Engine, AStoredStateWithoutSamplesLeavesNoImpulse) {
    struct Case {
        const char* storedPath;
        const char* name;
        const char* savedPath;
    };
    // As a new instance saves it, without a path, and as an impulse file without samples leaves it.
    for (const auto& [storedPath, name, savedPath] : {Case{"no file", "no file", "no file"}, Case{"", "no file", "no file"},
                                                      Case{"C:\\Rooms\\Empty.wav", "Empty", "C:\\Rooms\\Empty.wav"}}) {
        Engine engine(spike(100, 3), {{kOutputGain, 0}});
        engine.setState(containerOf(DecodedSamples(), {}, storedPath));
        EXPECT_FALSE(engine.hasImpulseError());
        EXPECT_EQ(engine.getImpulseName(), name);
        EXPECT_EQ(engine.getImpulseData()->frames(), 0);
        EXPECT_EQ(distance(engine.run(stereoNoise(600, 1)), stereoNoise(600, 1)), 0.0f) << "passes its input";

        CImpulseState saved;
        ASSERT_TRUE(saved.unpack(engine.getState()));
        EXPECT_EQ(saved.getFrameCount(), 0) << "nothing of the previous impulse";
        EXPECT_EQ(saved.getSampleName(), savedPath);
    }
}

TEST(Engine, TakesWhatIsSoundOfAStoredState) {
    Engine engine(spike(100), {{kImpuseGain, 3}, {kInputGain, 0.5f}});
    // NAN leaves the input gain at its earlier 0.5, while -5, 1e9 and -2 are pulled to the limits
    // 0, 1000 and -1. The expected list names the last two parameters in the opposite order to the
    // stored values.
    engine.setState(containerOf(DecodedSamples(), {NAN, -5, 0.25f, 1e9f, 1, -2}, "Other.wav"));
    const Settings expected{{kInputGain, 0.5f}, {kOutputGain, 0},    {kDryWet, 0.25f},
                            {kPreDelay, 1000},  {kImpulsePitch, -1}, {kImpuseGain, 1}};
    for (const auto& [id, value] : expected)
        EXPECT_EQ(engine.getParameter(id), value) << id;

    // The seven samples are taken, but none of the 20 parameters.
    engine.setState(containerOf(spike(7), std::vector(20, 1.0f)));
    EXPECT_EQ(engine.getRawFrames(), 7);
    EXPECT_EQ(engine.getParameter(kDryWet), 0.25f) << "a state with more parameters is not ours to read";
}

}  // namespace

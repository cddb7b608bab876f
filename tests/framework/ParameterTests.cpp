/*
 * Checks how a parameter maps, limits and announces its value, and how it turns the value into
 * text and back. makeParameter() builds a parameter that starts at its lower bound, and Listener
 * runs whatever function a test gives it, so the order and number of notifications can be
 * recorded. The text tests are tables of type, range and value. Some of their rows fix rounding
 * and signs near zero, others what unreadable or endless numbers turn into.
 */
#include "framework/ParameterProperty.h"
#include "framework/ParameterText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <thread>

namespace {

using enum DisplayType;

struct Listener : ParameterChangeListener {
    explicit Listener(std::function<void()> reaction) : onChange(std::move(reaction)) {}
    void parameterChanged(ParameterProperty*) override { onChange(); }
    // Public, so that a test can exchange the reaction while the listener stays registered.
    std::function<void()> onChange;
};

// The range may be given backwards, as 1 to 0; position 0 is then the larger value.
std::unique_ptr<ParameterProperty> makeParameter(float min, float max, DisplayType type = Number, float skew = 0) {
    auto parameter = std::make_unique<ParameterProperty>();
    parameter->init({"id", "Freq", "F", min, max, min, min, kHostVisible, skew, type});
    return parameter;
}

std::string textOf(ParameterProperty& parameter, float value, int flags) {
    char text[kParameterTextSize];
    parameter.formatValue(value, text, flags);
    return text;
}

TEST(Parameter, MapsPositionsThroughTheSkewAndBack) {
    // The results for a skew s above 0 fit p / (1 + s * (1 - p)): with s = 10 and p = 0.5 that is
    // 0.5 / 6 = 1/12, or 10 of 120. A skew of -1 mirrors that of 1, so 1/3 becomes 2/3. The empty
    // range 5 to 5 must give position 0 and not a division by zero.
    const struct {
        float min, max, skew, position, plain;
    } cases[] = {{20, 20000, 0, 0.5f, 10010}, {0, 1, 1, 0.5f, 1 / 3.0f}, {0, 1, -1, 0.5f, 2 / 3.0f},
                 {1, 0, 0, 0.25f, 0.75f},     {0, 120, 10, 0.5f, 10},    {5, 5, 0, 0, 5}};
    for (const auto& c : cases) {
        const auto parameter = makeParameter(c.min, c.max, Number, c.skew);
        parameter->setNormalizedValue(c.position);
        EXPECT_NEAR(parameter->getValue(), c.plain, c.plain * 1e-5);
        EXPECT_NEAR(parameter->getNormalized(), c.position, 1e-6);
    }
    // The bare conversion does not limit its argument, unlike the setters.
    EXPECT_EQ(makeParameter(0, 1)->toPlain(1.5), 1.5);
}

TEST(Parameter, StaysInItsRangeAndIgnoresNaN) {
    const auto parameter = makeParameter(1, 0);
    parameter->setValue(2);
    EXPECT_EQ(parameter->getValue(), 1);
    // Position 1 of this backwards range is the value 0, so an infinite position ends there.
    parameter->setNormalizedValue(INFINITY);
    EXPECT_EQ(parameter->getValue(), 0);

    parameter->setValue(0.5f);
    // Each of these would spoil the value or the mapping for good if it were stored, so each must
    // leave everything as it was.
    parameter->setValue(NAN);
    parameter->setNormalized(NAN);
    parameter->setMax(NAN);
    parameter->setSkew(NAN);
    EXPECT_EQ(parameter->getNormalizedValue(), 0.5f);
}

TEST(Parameter, ANewBoundNotifiesOnlyWhenTheValueMoves) {
    const auto parameter = makeParameter(0, 1);
    parameter->setValue(0.8f);
    int calls = 0;
    Listener listener([&] { ++calls; });
    // With false, adding a listener does not call it, so the count starts at 0.
    parameter->addListener(&listener, false);
    // The value 0.8 still fits the range 0.3 to 1. Its position changes, but that alone is no
    // reason to notify. The new maximum of 0.5 then pushes the value down and does notify.
    parameter->setMin(0.3f);
    EXPECT_EQ(calls, 0);
    parameter->setMax(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(parameter->getValue(), 0.5f);
}

TEST(Parameter, ModulatesTowardsTheEndsAndRoundsForgivingly) {
    const auto parameter = makeParameter(0, 10);
    parameter->setValue(4);
    // The amount is the share of the way left to the end it points to: 4 + 0.5 * 6 = 7 upwards, 4
    // - 0.5 * 4 = 2 downwards.
    EXPECT_FLOAT_EQ(parameter->getModulatedValue(0.5f), 7);
    EXPECT_FLOAT_EQ(parameter->getModulatedValue(-0.5f), 2);
    // Cuts off the fraction, except that a number just short of the next whole one, by 0.01 but
    // not by 0.03, counts as having reached it. Negative numbers mirror this.
    EXPECT_EQ(toWholeNumber(2.99f), 3);
    EXPECT_EQ(toWholeNumber(2.97f), 2);
    EXPECT_EQ(toWholeNumber(-2.99f), -3);
}

TEST(Parameter, NotifiesTheNewestListenerFirstAndNeverARemovedOne) {
    const auto parameter = makeParameter(0, 1);
    std::string calls;
    Listener a([&] { calls += 'a'; }), b([&] { calls += 'b'; }), c([&] { calls += 'c'; }), d([&] { calls += 'd'; });
    // Adding a second time has no effect: a is called once per change and keeps its place as the
    // oldest.
    for (Listener* listener : {&a, &b, &c, &a})
        parameter->addListener(listener, false);

    // The value is 0 already; setValue() notifies all the same. setValueFrom() leaves out the
    // listener that made the change, so b does not hear itself.
    parameter->setValue(0);
    parameter->setValueFrom(&b, 0);
    EXPECT_EQ(calls, "cba"
                     "ca");

    calls.clear();
    // Runs as the first of the round and changes the list under the running notification. In that
    // round b is no longer called and d not yet; from the next one on, d is the newest and comes
    // first. Removing c from within its own call must not wait for that call to end.
    c.onChange = [&] {
        parameter->removeListener(&c);
        parameter->removeListener(&b);
        parameter->addListener(&d, false);
    };
    parameter->setValue(1);
    parameter->setValue(1);
    EXPECT_EQ(calls, "a"
                     "da");
}

TEST(ParameterThreads, RemovalWaitsForACallOnAnotherThread) {
    const auto parameter = makeParameter(0, 1);
    std::atomic<bool> entered = false;
    // A plain bool on purpose of the test: reading it below is only in order because
    // removeListener() returns after the callback has ended.
    bool finished = false;
    Listener slow([&] {
        entered = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        finished = true;
    });
    parameter->addListener(&slow, false);

    // Declared after the parameter and the listener, so it is joined before either is destroyed.
    const std::jthread other([&] { parameter->setValue(1); });
    // Removal must begin while the callback is running, or there would be nothing to wait for.
    while (!entered)
        std::this_thread::yield();
    parameter->removeListener(&slow);
    EXPECT_TRUE(finished);
}

TEST(ParameterText, ShowsEveryDisplayType) {
    // Percentages relate to the end on the value's own side: -0.5 in -2 to 1 is a quarter of the
    // way to -2. Cents are cut, not rounded: 2.3f lies just below 2.3, hence 29. A ratio at its
    // maximum reads as infinite. Signs follow the rounded number, so -0.04 shows as 0.0 but -0.06
    // as -0.1.
    const struct {
        DisplayType type;
        float min, max, value;
        int flags;
        const char* text;
    } cases[] = {
        {GainInDecibels, 0, 2, 1, kFormatUnit, "+0.00dB"},
        {GainInDecibels, 0, 2, 0.5f, 0, "-6.02"},
        {GainInDecibels, 0, 2, 0, 0, "-oo"},
        {GainInDecibels, 0, 2, 2, kFormatNoDecimals, "+ 6"},
        {PercentOfRange, 0, 2, 1, kFormatUnit, "50.00%"},
        {PercentOfRange, -1, 1, 0.5f, 0, "+50.00"},
        {PercentOfRange, -2, 1, -0.5f, 0, "-25.00"},
        {SignedPercent, -100, 100, 50, 0, "+50.00%"},
        {SignedPercent, -100, 100, 0, 0, "0.00%"},
        {SignedPercent, -100, 100, -50, kFormatNoDecimals, "-50%"},
        {Semitones, -12, 12, 2.3f, 0, "+2 +29 cent"},
        {Semitones, -12, 12, -2.5f, 0, "-2 -50 cent"},
        {Switch, 0, 1, 0.5f, 0, "On"},
        {Pan, -1, 1, -0.5f, 0, "Left 50"},
        {Pan, -1, 1, 0, 0, "Center"},
        {Pan, -1, 1, 0.05f, 0, "Right  5"},
        {Note, -12, 127, 60, 0, "C 3"},
        {Note, -12, 127, 61.5f, 0, "C#3"},
        {Note, -12, 127, -1, 0, "B -3"},
        {Integer, 0, 9, 3.99f, 0, "4"},
        {Ratio, 1, 10, 4, 0, " 1 : 4.00"},
        {Ratio, 1, 10, 10, 0, " 1 : inf"},
        {Hertz, 20, 900, 440, kFormatName | kFormatUnit, "Freq: 440.0Hz"},
        {Milliseconds, 0, 99, 12.6f, kFormatUnit | kFormatNoDecimals, "13ms"},
        // A value that rounds to zero, as the way back from a host's position gives -0.00000095 for 0, shows as zero.
        {Decibels, -12, 24, -9.5e-7f, kFormatUnit, "0.0dB"},
        {Number, -1, 1, -0.04f, 0, "0.0"},
        {Number, -1, 1, -0.06f, 0, "-0.1"},
        {Number, -1, 1, -0.4f, kFormatNoDecimals, "0"},
        {GainInDecibels, 0, 2, 0.9999f, 0, "+0.00"},
        {GainInDecibels, 0, 2, 0.98f, kFormatNoDecimals, "+ 0"},
        {PercentOfRange, -1, 1, -1e-6f, 0, "+0.00"},
        {PercentOfRange, -1, 1, -1e-4f, 0, "-0.01"},
        {PercentOfRange, 0, 1, -1e-6f, 0, "0.00"},
        {SignedPercent, -100, 100, -1e-4f, 0, "0.00%"},
        {SignedPercent, -100, 100, 1e-4f, 0, "0.00%"},
        {SignedPercent, -100, 100, -0.4f, kFormatNoDecimals, "0%"},
        {Semitones, -12, 12, 0.001f, 0, "0 0 cent"},
        {Pan, -1, 1, -0.004f, 0, "Center"},
        {Ratio, 0, 10, -1e-6f, 0, " 1 : 0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textOf(*makeParameter(c.min, c.max, c.type), c.value, c.flags), c.text) << c.value;
}

TEST(ParameterText, ReadsWhatItShows) {
    // Units may be missing and results are limited to the range: "60" percent of 2 is 1.2, and
    // "1e999" gives the maximum. "nan" gives the minimum. Notes land 0.02 above the whole number,
    // and a text without a note name reads as 24.02.
    const struct {
        DisplayType type;
        float min, max;
        const char* text;
        float value;
    } cases[] = {
        {PercentOfRange, 0, 2, "60", 1.2f},
        {PercentOfRange, -20, 10, "-25.00%", -5},
        {PercentOfRange, 0.5f, 1, "-80", 0.5f},
        {PercentOfRange, 0, 1, "-1e999", 0},
        {GainInDecibels, 0, 2, "-20dB", 0.1f},
        {GainInDecibels, 0, 2, "-oo", 0},
        {Pan, -2, 2, "Left 50", -1},
        {Note, 0, 127, "C 3", 60.02f},
        {Note, 0, 127, "a#-1", 22.02f},
        {Note, 0, 127, "60", 24.02f},
        {Note, 0, 127, "  ", 24.02f},
        {Ratio, 1, 10, " 1 : inf", 10},
        {Ratio, 1, 10, " 1 : -inf", 1},
        {Ratio, 1, 10, "1:2.5", 2.5f},
        {Hertz, 20, 900, "nan", 20},
        {Hertz, 20, 900, "1e999", 900},
    };
    for (const auto& c : cases) {
        const auto parameter = makeParameter(c.min, c.max, c.type);
        // Moves the value off its start at the minimum, so that a row expecting the minimum proves
        // that the text was really applied.
        parameter->setNormalizedValue(0.3f);
        parameter->setValueFromText(c.text);
        EXPECT_FLOAT_EQ(parameter->getValue(), c.value) << c.text;
    }
}

TEST(ParameterText, AHookWritesValueAndUnitBehindTheName) {
    const auto release = makeParameter(0.9f, 1000, Milliseconds);
    // The hook supplies only value and unit; the name in front still comes from the parameter.
    release->displayCallback = formatReleaseTime;
    EXPECT_EQ(textOf(*release, 45, kFormatName | kFormatUnit), "Freq: 45.00ms");

    char text[kParameterTextSize];
    // Formatting 45 above did not store it, so the release is still at its minimum of 0.9, which
    // the hook shows as Auto.
    formatParameterPairText(release.get(), makeParameter(20, 90, Hertz).get(), text);
    EXPECT_STREQ(text, "Freq: Auto / Freq: 20.0Hz");
    // A missing first parameter drops the separator too.
    formatParameterPairText(nullptr, release.get(), text);
    EXPECT_STREQ(text, "Freq: Auto");

    const auto width = makeParameter(0, 2, PercentOfRange);
    // The hook may be empty, as its mere presence changes the parsing: 150 percent is taken of 1
    // and not of the maximum 2, which would give 3.
    width->displayCallback = [](float, std::span<char>, bool) {};
    EXPECT_FLOAT_EQ(width->parseValue("150"), 1.5f) << "a hook shows percent of 1";
}

TEST(ParameterText, NeverWritesBeyondABuffer) {
    const auto parameter = makeParameter(0, 1, Text);
    char memory[] = "########";
    // Five bytes leave room for four characters and the terminator, hence "A lo".
    parameter->setTextBuffer(std::span(memory).first(5));
    parameter->setValueFromText("A long name");
    EXPECT_EQ(parameter->getText(), "A lo");

    formatParameterText(makeParameter(20, 90, Hertz).get(), std::span(memory).first(5), false, true, true);
    EXPECT_STREQ(memory, "Freq");
    // The bytes behind the span keep their filling, so nothing was written past its end.
    EXPECT_STREQ(memory + 5, "###");
}

}  // namespace

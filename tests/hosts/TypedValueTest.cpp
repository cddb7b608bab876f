/*
 * Checks that text typed by a user is read back into a plain value by the same display rules that
 * show it, or refused.
 */
#include "hosts/TypedValue.h"

#include "framework/ParameterProperty.h"
#include "framework/ParameterText.h"

#include <gtest/gtest.h>

namespace {

void formatNoteLength(float value, std::span<char> text, bool) {
    constexpr const char* kNames[] = {"1/2", "1/4", "1/8"};
    formatChoice(value, text, kNames);
}

TEST(TypedValue, ReadsWhatTheHostShows) {
    struct Case {
        DisplayType type;
        float min;
        float max;
        const char* typed;
        std::optional<float> plain;
        DisplayCallback hook = nullptr;
    };
    // A percentage counts from zero towards the bound on its side: 50 % of 4 is 2, and -25 % of
    // the side down to -2 is -0.5. Numbers beyond the range are clamped, as 1e9 to 20000. With a
    // callback the text is matched to what it shows, so "1/8" gives index 2.
    const Case kCases[] = {
        {DisplayType::PercentOfRange, -2, 4, "50 %", 2.0f},
        {DisplayType::PercentOfRange, -2, 4, "-25", -0.5f},
        {DisplayType::Hertz, 20, 20000, "1e9", 20000.0f},
        {DisplayType::Hertz, 20, 20000, "nan", std::nullopt},
        {DisplayType::Switch, 0, 1, "on", 1.0f},
        {DisplayType::Pan, -1, 1, "Left 50", -0.5f},
        {DisplayType::Pan, -1, 1, "Center", 0.0f},
        {DisplayType::Semitones, -12, 12, "-2 -50 cent", -2.5f},
        {DisplayType::Ratio, 1, 10, " 1 : 2.50", 2.5f},
        {DisplayType::Milliseconds, 0.9f, 1000, "Auto", 0.9f, formatReleaseTime},
        {DisplayType::Integer, 0, 2, "1/8", 2.0f, formatNoteLength},
    };
    for (const Case& c : kCases) {
        ParameterProperty parameter;
        parameter.init({.minValue = c.min, .maxValue = c.max, .displayType = c.type, .displayCallback = c.hook});
        EXPECT_EQ(Nerra::readTypedValue(parameter, c.typed), c.plain) << c.typed;
    }
}

}  // namespace

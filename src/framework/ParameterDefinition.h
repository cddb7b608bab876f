#pragma once

#include <cstdint>
#include <span>

/// How a parameter's value is shown, and how typed text is read.
enum class DisplayType : int32_t {
    Milliseconds = 0,
    PercentOfRange = 1,  ///< of the range's positive or negative end
    Percent = 2,
    GainInDecibels = 3,  ///< the value is a linear factor
    Decibels = 4,
    Hertz = 5,
    SignedPercent = 6,
    Semitones = 7,
    Switch = 8,
    Pan = 9,
    Number = 10,
    Text = 11,  ///< see ParameterProperty::setTextBuffer
    Note = 12,
    Integer = 13,
    Ratio = 14,
};

/// Writes the whole text of a value, its unit included when that is asked for.
using DisplayCallback = void (*)(float value, std::span<char> text, bool withUnit);

/// For `ParameterDefinition::hostVisible`.
inline constexpr bool kHostVisible = true;
inline constexpr bool kHiddenFromHost = false;

/// One row of a constant parameter table.
struct ParameterDefinition {
    const char* idFormat = "";  ///< names the parameter in stored states; its two "%i" stand for pad and slot
    const char* longName = "";
    const char* shortName = "";
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float initialValue = 0.0f;
    float defaultValue = 0.0f;
    bool hostVisible = kHostVisible;
    float skew = 0.0f;  ///< 0 is linear; above 0 the lower part of the range gets more of a knob's travel
    DisplayType displayType = DisplayType::PercentOfRange;
    uint32_t numericId = 0;                     ///< an effect numbers its rows from 0
    DisplayCallback displayCallback = nullptr;  ///< replaces the text of the display type
};

#pragma once

#include "framework/ParameterDefinition.h"

#include <string_view>

// The built-in texts of the display types. ParameterProperty adds the name, the unit and the hooks.

/// A display type, with the range that its percentages refer to.
struct DisplayScale {
    DisplayType type;
    float min;
    float max;
};

const char* unitOf(DisplayType type);

void formatAs(const DisplayScale& scale, float value, bool withDecimals, std::span<char> text);

/// The value that a text stands for, not yet limited to the range.
float parseAs(const DisplayScale& scale, std::string_view text);

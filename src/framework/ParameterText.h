#pragma once

#include <cstddef>
#include <span>

class ParameterProperty;

// [any] Every function here cuts its text to the buffer and terminates it.

/// Room for any parameter's name, value and unit.
inline constexpr size_t kParameterTextSize = 256;

/// The text of the current value, behind the name unless `valueOnly`. A null parameter leaves the text as it is.
void formatParameterText(ParameterProperty* parameter, std::span<char> text, bool valueOnly, bool withUnit,
                         bool withDecimals);

/// The same for a given plain value.
void formatParameterValueText(ParameterProperty* parameter, float value, std::span<char> text, bool valueOnly,
                              bool withUnit, bool withDecimals);

/// Name, value and unit of both, joined by " / ". Either may be null.
void formatParameterPairText(ParameterProperty* first, ParameterProperty* second, std::span<char> text);

// For display callbacks, which write numbers with Core::formatTo

/// The name that a list parameter's value selects, or `otherwise` when the list has none for it.
void formatChoice(float value, std::span<char> text, std::span<const char* const> names, const char* otherwise = "");

/// The value, or 0 where a text with so many decimals shows it as zero: no sign goes before a zero.
float unsignedZero(float value, int decimals);

/// A limiter's release in milliseconds, or "Auto".
void formatReleaseTime(float milliseconds, std::span<char> text, bool withUnit);

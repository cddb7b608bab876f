/*
 * Turns parameter values into display text in the caller's buffer. Text for a pair is built from
 * two calls for single parameters; each of those fetches the current value and passes it on to the
 * function that sets the flags for `formatValue`. The remaining helpers need no parameter and work
 * on plain numbers.
 */
#include "framework/ParameterText.h"

#include "CORE/Strings.h"
#include "framework/FXLimiter.h"
#include "framework/ParameterProperty.h"

#include <cmath>
#include <string_view>

void formatParameterText(ParameterProperty* parameter, std::span<char> text, bool valueOnly, bool withUnit,
                         bool withDecimals) {
    if (parameter)
        formatParameterValueText(parameter, parameter->getValue(), text, valueOnly, withUnit, withDecimals);
}

void formatParameterValueText(ParameterProperty* parameter, float value, std::span<char> text, bool valueOnly,
                              bool withUnit, bool withDecimals) {
    // The decimals flag takes something away, so its condition runs opposite to the other two:
    // with all three arguments true, only `kFormatUnit` is set.
    const int flags =
        (valueOnly ? 0 : kFormatName) | (withUnit ? kFormatUnit : 0) | (withDecimals ? 0 : kFormatNoDecimals);
    if (parameter)
        parameter->formatValue(value, text, flags);
}

void formatParameterPairText(ParameterProperty* first, ParameterProperty* second, std::span<char> text) {
    // Both start empty because a null parameter leaves its buffer untouched, and `%s` reads them
    // regardless.
    char firstText[kParameterTextSize] = "";
    char secondText[kParameterTextSize] = "";
    formatParameterText(first, firstText, false, true, true);
    formatParameterText(second, secondText, false, true, true);
    Core::formatTo(text, "%s%s%s", firstText, first && second ? " / " : "", secondText);
}

void formatChoice(float value, std::span<char> text, std::span<const char* const> names, const char* otherwise) {
    // NaN fails both comparisons, so it is never cast and ends up as `otherwise`.
    const bool isConvertible = value > -1.0f && value < static_cast<float>(names.size());
    const auto index = isConvertible ? static_cast<size_t>(toWholeNumber(value)) : names.size();
    copyText(text, index < names.size() ? names[index] : otherwise);
}

float unsignedZero(float value, int decimals) {
    char digits[64];  // enough for any float
    // Formatting the magnitude lets the rounding decide: with one decimal, -0.04 gives "0.0" and
    // becomes 0, while -0.06 gives "0.1" and is returned with its sign.
    Core::formatTo(digits, "%.*f", decimals, std::abs(value));
    return std::string_view(digits).find_first_not_of("0.") == std::string_view::npos ? 0.0f : value;
}

void formatReleaseTime(float milliseconds, std::span<char> text, bool /*withUnit*/) {
    if (milliseconds > FXLimiter::kAutoReleaseMs)
        Core::formatTo(text, "%.2fms", milliseconds);
    else
        copyText(text, "Auto");
}

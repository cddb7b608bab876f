#include "framework/ParameterText.h"

#include "CORE/Strings.h"
#include "framework/FXLimiter.h"
#include "framework/ParameterProperty.h"

void formatParameterText(ParameterProperty* parameter, std::span<char> text, bool valueOnly, bool withUnit,
                         bool withDecimals) {
    if (parameter)
        formatParameterValueText(parameter, parameter->getValue(), text, valueOnly, withUnit, withDecimals);
}

void formatParameterValueText(ParameterProperty* parameter, float value, std::span<char> text, bool valueOnly,
                              bool withUnit, bool withDecimals) {
    const int flags =
        (valueOnly ? 0 : kFormatName) | (withUnit ? kFormatUnit : 0) | (withDecimals ? 0 : kFormatNoDecimals);
    if (parameter)
        parameter->formatValue(value, text, flags);
}

void formatParameterPairText(ParameterProperty* first, ParameterProperty* second, std::span<char> text) {
    char firstText[kParameterTextSize] = "";
    char secondText[kParameterTextSize] = "";
    formatParameterText(first, firstText, false, true, true);
    formatParameterText(second, secondText, false, true, true);
    Core::formatTo(text, "%s%s%s", firstText, first && second ? " / " : "", secondText);
}

void formatChoice(float value, std::span<char> text, std::span<const char* const> names, const char* otherwise) {
    const bool isConvertible = value > -1.0f && value < static_cast<float>(names.size());
    const auto index = isConvertible ? static_cast<size_t>(toWholeNumber(value)) : names.size();
    copyText(text, index < names.size() ? names[index] : otherwise);
}

void formatReleaseTime(float milliseconds, std::span<char> text, bool /*withUnit*/) {
    if (milliseconds > FXLimiter::kAutoReleaseMs)
        Core::formatTo(text, "%.2fms", milliseconds);
    else
        copyText(text, "Auto");
}

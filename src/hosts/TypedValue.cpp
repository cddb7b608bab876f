#include "hosts/TypedValue.h"

#include "CORE/Format.h"
#include "CORE/Strings.h"
#include "framework/ParameterProperty.h"
#include "framework/ParameterText.h"

#include <algorithm>
#include <cmath>

namespace Nerra {
namespace {

constexpr int kMostNamedValues = 128;

std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

bool hasDisplayHook(const ParameterProperty& parameter) {
    return parameter.displayCallback || parameter.displayCallbackWithData;
}

/// Values that are shown as words ("Auto", "On", "Center", "1/8") are the lower end of the range or whole numbers.
std::optional<double> findNamedValue(ParameterProperty& parameter, const std::string& typed) {
    const auto [lowest, highest] = std::minmax({parameter.getMin(), parameter.getMax()});
    float value = lowest;
    for (int i = 0; i < kMostNamedValues && value <= highest; ++i, value = std::floor(value) + 1.0f)
        for (const bool withUnit : {true, false})
            if (equalsIgnoreCase(typed, withoutBlanks(displayedText(parameter, value, withUnit))))
                return value;
    return std::nullopt;
}

/// A hook shows either the plain number or a percentage in proportion to it.
double fromHookNumber(ParameterProperty& parameter, double number) {
    const std::string atMaximum = displayedText(parameter, parameter.getMax());
    const double percent = Core::parseDouble(atMaximum);
    return atMaximum.find('%') != std::string::npos && percent != 0.0 ? number / percent * parameter.getMax() : number;
}

std::optional<double> readPan(const ParameterProperty& parameter, std::string typed) {
    toLowerInPlace(typed);
    const double side = typed.starts_with("left") ? -1.0 : 1.0;
    typed.erase(0, typed.find_first_of("+-.0123456789"));
    const std::optional<double> percent = Core::tryParseDouble(typed);
    return percent ? std::optional(side * *percent / 100.0 * parameter.getMax()) : std::nullopt;
}

std::optional<double> readNumber(ParameterProperty& parameter, const std::string& typed) {
    if (parameter.getDisplayType() == DisplayType::Pan)
        return readPan(parameter, typed);
    const std::optional<double> number = Core::tryParseDouble(typed);
    if (!number)
        return std::nullopt;
    if (hasDisplayHook(parameter))
        return fromHookNumber(parameter, *number);

    switch (parameter.getDisplayType()) {
    case DisplayType::PercentOfRange:
    case DisplayType::SignedPercent:
        return *number / 100.0 * (*number < 0.0 ? std::abs(parameter.getMin()) : parameter.getMax());
    case DisplayType::GainInDecibels:
    case DisplayType::Ratio:
        return parameter.parseValue(typed.c_str());
    case DisplayType::Semitones: {
        const size_t cents = typed.find(' ', typed.find_first_not_of(' '));
        return *number + (cents == std::string::npos ? 0.0 : Core::parseDouble(typed.substr(cents)) / 100.0);
    }
    default:
        return number;
    }
}

}  // namespace

std::string displayedText(ParameterProperty& parameter, float plain, bool withUnit) {
    char text[kParameterTextSize] = {};
    formatParameterValueText(&parameter, plain, text, true, withUnit, true);
    return text;
}

std::optional<float> readTypedValue(ParameterProperty& parameter, const std::string& text) {
    std::optional<double> plain = findNamedValue(parameter, withoutBlanks(text));
    if (!plain)
        plain = readNumber(parameter, text);
    if (!plain || std::isnan(*plain))
        return std::nullopt;
    const auto [lowest, highest] = std::minmax<double>({parameter.getMin(), parameter.getMax()});
    return static_cast<float>(std::clamp(*plain, lowest, highest));
}

}  // namespace Nerra

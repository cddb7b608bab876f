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

/// Values that are shown as words ("Auto", "On", "Center", "1/8") are the lower end of the range or whole numbers.
std::optional<float> findNamedValue(ParameterProperty& parameter, const std::string& typed) {
    const auto [lowest, highest] = std::minmax({parameter.getMin(), parameter.getMax()});
    float value = lowest;
    for (int i = 0; i < kMostNamedValues && value <= highest; ++i, value = std::floor(value) + 1.0f)
        for (const bool withUnit : {true, false})
            if (equalsIgnoreCase(typed, withoutBlanks(displayedText(parameter, value, withUnit))))
                return value;
    return std::nullopt;
}

/// The parameter itself reads what is no number as 0, where a host expects a refusal.
bool holdsNumber(DisplayType type, const std::string& typed) {
    const bool wordsComeFirst = type == DisplayType::Pan || type == DisplayType::Note;
    return wordsComeFirst ? typed.find_first_of("0123456789") != std::string::npos
                          : Core::tryParseDouble(typed).has_value();
}

/// The second number of "+2 +50 cent".
float centsOf(const std::string& typed) {
    const size_t blank = typed.find(' ', typed.find_first_not_of(' '));
    return blank == std::string::npos ? 0.0f : static_cast<float>(Core::parseDouble(typed.substr(blank)));
}

}  // namespace

std::string displayedText(ParameterProperty& parameter, float plain, bool withUnit) {
    char text[kParameterTextSize] = {};
    formatParameterValueText(&parameter, plain, text, true, withUnit, true);
    return text;
}

std::string unitBeside(ParameterProperty& parameter, float plain) {
    const std::string withUnit = displayedText(parameter, plain, true);
    const std::string withoutUnit = displayedText(parameter, plain, false);
    return withUnit.starts_with(withoutUnit) ? withUnit.substr(withoutUnit.size()) : std::string();
}

float plainValueAt(const ParameterProperty& parameter, double position) {
    const float at = position > 0.0 ? (position < 1.0 ? static_cast<float>(position) : 1.0f) : 0.0f;  // NaN is 0
    // The way back from a position to a value loses a little, which a text may show.
    return at == parameter.getNormalizedValue() ? parameter.getValue() : static_cast<float>(parameter.toPlain(at));
}

std::optional<float> readTypedValue(ParameterProperty& parameter, const std::string& text) {
    if (const std::optional<float> named = findNamedValue(parameter, withoutBlanks(text)))
        return named;
    if (!holdsNumber(parameter.getDisplayType(), text))
        return std::nullopt;
    const float fraction = parameter.getDisplayType() == DisplayType::Semitones ? centsOf(text) / 100.0f : 0.0f;
    const auto [lowest, highest] = std::minmax({parameter.getMin(), parameter.getMax()});
    return std::clamp(parameter.parseValue(text.c_str()) + fraction, lowest, highest);
}

}  // namespace Nerra

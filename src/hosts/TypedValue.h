#pragma once

#include <optional>
#include <string>

class ParameterProperty;

namespace Nerra {

/// [main] The text that hosts show for a plain value: with decimals, without the name.
std::string displayedText(ParameterProperty& parameter, float plain, bool withUnit = true);

/// [main] The way back: the plain value, inside the range, for a text that a user typed into the host in the terms
/// of the display ("-6", "50 %", "On", "1/4"). Nothing when it is neither a number nor a text that the parameter shows.
std::optional<float> readTypedValue(ParameterProperty& parameter, const std::string& text);

}  // namespace Nerra

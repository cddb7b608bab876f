#pragma once

#include <optional>
#include <string>

class ParameterProperty;

namespace Nerra {

/// [main] The text that hosts show for a plain value: with decimals, without the name.
std::string displayedText(ParameterProperty& parameter, float plain, bool withUnit = true);

/// [main] The unit that hosts show after `displayedText(parameter, plain, false)`: none where that text carries it
/// already, or has none, such as "Auto".
std::string unitBeside(ParameterProperty& parameter, float plain);

/// [any] The plain value that a host's position stands for: the parameter's own value where the position is the one
/// that the parameter reports, which the host may have read from it, and otherwise the value that the position sets.
/// So a value shows the same text whether a host asks for it by its position or as the current one.
float plainValueAt(const ParameterProperty& parameter, double position);

/// [main] The way back: the plain value, inside the range, for a text that a user typed into the host in the terms
/// of the display ("-6", "50 %", "On", "1/4"). Nothing when it is neither a number nor a text that the parameter shows.
std::optional<float> readTypedValue(ParameterProperty& parameter, const std::string& text);

}  // namespace Nerra

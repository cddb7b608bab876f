/*
 * Keeps a parameter's shown value within 0..1 and converts it to text and back without using the
 * locale.
 */
#include "platform/vst3/Parameter.h"

#include "platform/vst3/Text.h"

#include <charconv>

namespace Vst3 {

Parameter::Parameter(ParamId tag, std::string_view title, int32_t flags, int32_t stepCount) {
    info.id = tag;
    setText(info.title, title);
    info.stepCount = stepCount;
    info.unitId = kRootUnitId;
    info.flags = flags;
}

void Parameter::show(double value) {
    valueNormalized.store(clampNormalized(value), std::memory_order_relaxed);
}

bool Parameter::setNormalized(double value) {
    show(value);
    return true;
}

std::string Parameter::toString(double value) const {
    // Four decimals, written by hand because the host's locale may have a decimal comma.
    const int scaled = static_cast<int>(clampNormalized(value) * 10000.0 + 0.5);
    // Adding 10000 keeps leading zeros: 0.05 scales to 500, 10500 loses its first digit, and the
    // text is 0.0500.
    return std::to_string(scaled / 10000) + '.' + std::to_string(10000 + scaled % 10000).substr(1);
}

std::optional<double> Parameter::fromString(const std::string& text) {
    double value = 0.0;
    // Reading stops at the first character that does not fit, so "0.5 dB" gives 0.5.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        return std::nullopt;
    return clampNormalized(value);
}

}  // namespace Vst3

/*
 * Presents the central object's programs to the host as a stepped list, converting between
 * normalized values, program numbers and names.
 */
#include "hosts/vst3/ProgramParameter.h"

#include "platform/vst3/Text.h"

#include <algorithm>
#include <cmath>

using namespace Vst3;

ProgramParameter::ProgramParameter(ParamId tag, int programs, const NerraOS& owner)
    : Parameter(tag, "VST3PrgChange", kIsProgramChange | kIsList, std::max(programs - 1, 0)), central(owner) {
    setText(info.shortTitle, "VST3PrgChange");
    show(toNormalized(central.getProgram()));
}

std::string ProgramParameter::toString(double value) const {
    const int program = static_cast<int>(toPlain(value));
    char name[kString128Size] = {};
    central.getProgramNameByIndex(program, name);
    return name[0] ? std::string(name) : std::to_string(program + 1);
}

std::optional<double> ProgramParameter::fromString(const std::string& text) {
    // Matches what `toString` shows, including the number that stands in for an empty name; among
    // equal names the first wins.
    for (int program = 0; program < programCount(); ++program)
        if (toString(toNormalized(program)) == text)
            return toNormalized(program);
    return std::nullopt;
}

double ProgramParameter::toPlain(double value) const {
    // Rounds to the nearest step: five programs make four steps, so 0.5 gives 2.5, floored to
    // program 2.
    return std::min(std::floor(clampNormalized(value) * info.stepCount + 0.5), static_cast<double>(info.stepCount));
}

double ProgramParameter::toNormalized(double plain) const {
    // With one program or none there are no steps to divide by.
    return info.stepCount > 0 ? clampNormalized(plain / info.stepCount) : 0.0;
}

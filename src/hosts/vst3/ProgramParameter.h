#pragma once

#include "framework/NerraOS.h"
#include "platform/vst3/Parameter.h"

/// The program-change parameter: one value for each program of the central object, shown by the program's name.
/// With a single program it has no steps, and hosts list no programs. Operations are [main].
class ProgramParameter final : public Vst3::Parameter {
public:
    /// The central object must outlive it.
    ProgramParameter(Vst3::ParamId tag, int programs, const NerraOS& central);

    /// The name, or the number counting from 1 where the program has none.
    std::string toString(double value) const override;
    /// Takes a name or a number as `toString` gives them.
    std::optional<double> fromString(const std::string& text) override;
    /// The program's index.
    double toPlain(double value) const override;
    double toNormalized(double plain) const override;

private:
    int programCount() const { return info.stepCount + 1; }

    const NerraOS& central;
};

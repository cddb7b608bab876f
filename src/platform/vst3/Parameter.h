#pragma once

#include "platform/vst3/Records.h"

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

namespace Vst3 {

/// A parameter as the host sees it: a description and a value from 0 to 1, shown as a plain number.
class Parameter {
public:
    Parameter(ParamId tag, std::string_view title, int32_t flags, int32_t stepCount = 0);
    virtual ~Parameter() = default;

    const ParameterInfo& getInfo() const { return info; }

    /// [any] What the host reads back.
    virtual double getNormalized() const { return shownValue(); }
    /// [any] Changes what the host reads back, and nothing else.
    void show(double value);

    /// [main]
    virtual bool setNormalized(double value);
    /// [main]
    virtual std::string toString(double value) const;
    /// [main] Nothing when the text cannot be read.
    virtual std::optional<double> fromString(const std::string& text);
    virtual double toPlain(double value) const { return value; }
    virtual double toNormalized(double plain) const { return plain; }

protected:
    /// [any] The value last shown.
    double shownValue() const { return valueNormalized.load(std::memory_order_relaxed); }

    ParameterInfo info{};

private:
    std::atomic<double> valueNormalized{0.0};
};

/// Limits a host's value to 0..1; NaN becomes 0.
inline double clampNormalized(double value) {
    return value > 0.0 ? (value < 1.0 ? value : 1.0) : 0.0;
}

}  // namespace Vst3

#pragma once

#include "platform/aax/Records.h"

#include <atomic>
#include <functional>
#include <string>

namespace Aax {

/// A parameter as the host sees it, whatever the type of its value.
class Parameter {
public:
    virtual ~Parameter() = default;

    /// [main] Before the parameter is added.
    void SetNumberOfSteps(int32_t count) { steps = count; }
    void SetType(ParameterType newType) { type = newType; }

    /// [any]
    ParameterInfo GetInfo() const { return {id.c_str(), name.c_str(), defaultNormalized, steps, type, automatable}; }

    const std::string id;
    const std::function<std::string(double normalized)> textOf;
    std::atomic<double> normalized;

protected:
    Parameter(std::string identifier, std::string shownName, double initial, std::function<std::string(double)> toText,
              bool canAutomate)
        : id(std::move(identifier)), textOf(std::move(toText)), normalized(initial), name(std::move(shownName)),
          defaultNormalized(initial), automatable(canAutomate) {}

private:
    const std::string name;
    const double defaultNormalized;
    const bool automatable;
    int32_t steps = 128;
    ParameterType type = ParameterType::Continuous;
};

}  // namespace Aax

/// Starts at its default. See Delegates.h for tapers and displays.
template <class Value>
class AAX_CParameter final : public Aax::Parameter {
public:
    template <class Taper, class Display>
    AAX_CParameter(const char* identifier, const char* shownName, Value defaultValue, Taper taper, Display display,
                   bool canAutomate)
        : Parameter(
              identifier, shownName, taper.ToNormalized(defaultValue),
              [=](double position) { return display.ToText(taper.ToValue(position)); }, canAutomate) {}
};

#pragma once

#include "framework/ParameterProperty.h"
#include "platform/vst3/Parameter.h"

/// Stands for a framework parameter towards a VST 3 host, and follows its value. It must not outlive it.
class NerraVST3Parameter final : public Vst3::Parameter, private ParameterChangeListener {
public:
    enum class Form { Ordinary, Bypass, ProgramChange };

    NerraVST3Parameter(ParameterProperty& mirrored, Vst3::ParamId tag, Form form, int32_t stepCount);
    ~NerraVST3Parameter() override;

    ParameterProperty& getProperty() const { return property; }

    /// [any] While the editor holds a gesture on the parameter, the host's values are ignored.
    bool isEditing() const { return editing.load(std::memory_order_relaxed); }
    /// [gui]
    void setEditing(bool on) { editing.store(on, std::memory_order_relaxed); }

    /// Sets the framework parameter too.
    bool setNormalized(double value) override;
    std::string toString(double value) const override;
    /// The framework parameter takes the value at once.
    std::optional<double> fromString(const std::string& text) override;
    double toPlain(double value) const override { return property.toPlain(Vst3::clampNormalized(value)); }
    double toNormalized(double plain) const override { return property.toNormalized(plain); }

private:
    void parameterChanged(ParameterProperty*) override { show(property.getNormalizedValue()); }

    ParameterProperty& property;
    std::atomic<bool> editing{false};
};

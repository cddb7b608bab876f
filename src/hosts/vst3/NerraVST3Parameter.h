#pragma once

#include "framework/ParameterProperty.h"
#include "platform/vst3/Parameter.h"

/// Stands for a framework parameter towards a VST 3 host, and follows its value. It must not outlive it.
///
/// The host reads the framework parameter's position as it is now, because a range that another parameter bounds
/// may move without a change of value. Only a value that the host has set and that is still on its way through
/// `process` is answered as the host gave it.
class NerraVST3Parameter final : public Vst3::Parameter, private ParameterChangeListener {
public:
    enum class Form { Ordinary, Bypass };

    NerraVST3Parameter(ParameterProperty& mirrored, Vst3::ParamId tag, Form form, int32_t stepCount);
    ~NerraVST3Parameter() override;

    ParameterProperty& getProperty() const { return property; }

    /// [any] While the editor holds a gesture on the parameter, the host's values are ignored.
    bool isEditing() const { return editing.load(std::memory_order_relaxed); }
    /// [gui]
    void setEditing(bool on) { editing.store(on, std::memory_order_relaxed); }

    /// [any] A value that `process` is to bring: the host reads it back until the framework parameter changes.
    void showHostValue(double value);
    /// [main] A value that no `process` call will bring: the framework parameter takes it now, unless it holds it.
    void applyHostValue(double value);

    /// [any]
    double getNormalized() const override;
    /// Sets the framework parameter too.
    bool setNormalized(double value) override;
    std::string toString(double value) const override;
    /// The framework parameter takes the value at once.
    std::optional<double> fromString(const std::string& text) override;
    double toPlain(double value) const override { return property.toPlain(Vst3::clampNormalized(value)); }
    double toNormalized(double plain) const override { return property.toNormalized(plain); }

private:
    void parameterChanged(ParameterProperty*) override;

    ParameterProperty& property;
    std::atomic<bool> editing{false};
    std::atomic<bool> hostAhead{false};  // the shown value is the host's, and the framework parameter has yet to follow
};

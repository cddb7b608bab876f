#pragma once

namespace Core {
class IString;
}

/// A parameter in the terms of the host interfaces: texts, and positions from 0 to 1.
class IPluginParameter {
public:
    virtual ~IPluginParameter() = default;

    virtual Core::IString* idString() = 0;
    virtual Core::IString* nameString() = 0;
    virtual Core::IString* unitString() = 0;

    virtual double getNormalized() const = 0;
    virtual void setNormalized(double position) = 0;
    virtual float getDefaultNormalized() const = 0;

    /// The text of a plain value, without name and unit.
    virtual void formatValue(double value, Core::IString* out) = 0;

    /// Neither conversion clamps.
    virtual double toNormalized(double plain) const = 0;
    virtual double toPlain(double position) const = 0;
};

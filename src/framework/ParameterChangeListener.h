#pragma once

class ParameterProperty;

/// Hears of the changes of a parameter. A listener removes itself from its parameters before it is destroyed.
class ParameterChangeListener {
public:
    virtual ~ParameterChangeListener() = default;

    /// [any] Runs on the thread that made the change, which may be the audio thread: neither allocate nor wait.
    virtual void parameterChanged(ParameterProperty* parameter) = 0;
};

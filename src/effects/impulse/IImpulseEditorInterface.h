#pragma once

#include <cstdint>
#include <string>

/// [gui] What the impulse reverb's views ask of its processor.
class IImpulseEditorInterface {
public:
    /// Returns at once, while the file is loaded on another thread.
    virtual void loadImpulseFile(const std::string& path) = 0;
    /// An edit of that parameter has ended. Lasts until the impulse plays with the new value.
    virtual void impulseParameterChanged(uint32_t id) = 0;

protected:
    ~IImpulseEditorInterface() = default;
};

#pragma once

#include <cstdint>
#include <string>

/// [gui] What the impulse reverb's views ask of its processor. Both calls last until the new impulse plays.
class IImpulseEditorInterface {
public:
    virtual void loadImpulseFile(const std::string& path) = 0;
    /// An edit of that parameter has ended.
    virtual void impulseParameterChanged(uint32_t id) = 0;

protected:
    ~IImpulseEditorInterface() = default;
};

#pragma once

#include <string>

/// An effect's own view, as the framework sees it: the keeper of the current preset's name.
class IEffectEditor {
public:
    virtual ~IEffectEditor() = default;

    /// [any but audio] Hosts save and restore the name on threads of their choosing.
    virtual std::string getPresetName() const = 0;
    virtual void setPresetName(const char* name) = 0;
};

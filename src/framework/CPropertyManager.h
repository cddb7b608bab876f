#pragma once

#include "CORE/Bytes.h"
#include "framework/ParameterProperty.h"

#include <functional>
#include <memory>

class IIDConverter;

/// Owns the parameters of one effect, and writes and reads their values as a "ppCh" chunk.
/// Parameters are added before the plug-in is shared; from then on any thread may look them up.
class CPropertyManager {
public:
    using StoredValue = std::function<float(const ParameterProperty&)>;

    /// Answers the parameter that has the row's id string already, if there is one.
    ParameterProperty* addParameter(const ParameterDefinition& row);

    int getParameterCount() const { return static_cast<int>(parameters.size()); }
    int getHostParameterCount() const { return static_cast<int>(hostParameters.size()); }

    /// These answer null for what does not exist.
    ParameterProperty* getParameter(int index) const;
    ParameterProperty* getHostParameter(int index) const;
    ParameterProperty* findParameterById(uint32_t id) const;
    ParameterProperty* findParameterByIdString(const char* id) const;

    void suspendNotifications();

    /// Tells every listener of every parameter, in the order of the parameters.
    void resumeNotifications();

    /// [any] True from `suspendNotifications` until `resumeNotifications` has told the last listener.
    bool isRestoring() const { return restoring; }

    void resetToDefaults();

    /// `storedValue` lets an effect store something else than a live value without touching it.
    Core::Bytes getStateData(const StoredValue& storedValue = {}) const;

    /// Sets the parameters that the chunk names. A chunk that is missing or damaged changes nothing and gives false.
    bool setStateData(Core::ByteSpan data, const IIDConverter* converter);

    /// Whether `setStateData` would read a chunk from the data.
    bool holdsStateData(Core::ByteSpan data) const;

    bool packChunks = true;
    bool checkVersion = true;
    int minimumVersion = 0;
    int maximumVersion = 0xFFFFFF;

private:
    bool isReadableVersion(int32_t version) const {
        return !checkVersion || (version >= minimumVersion && version <= maximumVersion);
    }

    std::vector<std::unique_ptr<ParameterProperty>> parameters;
    std::vector<ParameterProperty*> hostParameters;
    std::atomic<bool> restoring{false};
};

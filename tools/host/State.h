#pragma once

#include "CORE/Bytes.h"
#include "host/Stereo.h"

#include <string>

/// Reads and writes a plug-in's state from outside. It shares no code with the framework's own reader and writer, so
/// the tests notice when the stored format drifts. Whatever does not parse throws std::runtime_error.
namespace Host {

using Core::Bytes;

struct StateRecord {
    std::string name;
    Bytes data;
};

std::vector<StateRecord> parseState(Core::ByteSpan blob);
Bytes makeState(const std::vector<StateRecord>& records);

struct StoredParameter {
    std::string id;  ///< without the effects' prefix: "DistAlgorithm", "_kInputGain"
    float value = 0.0f;
    float min = 0.0f;
    float max = 0.0f;

    bool operator==(const StoredParameter&) const = default;
};

/// Every parameter of a state, hidden ones too.
std::vector<StoredParameter> storedParameters(Core::ByteSpan blob);
bool hasStoredValue(Core::ByteSpan blob, std::string_view id);
float storedValue(Core::ByteSpan blob, std::string_view id);
Bytes withStoredValue(Core::ByteSpan blob, std::string_view id, float value);

/// A state of YOX Impulse with this impulse (at 44100 Hz) in place of its own. The parameters stay.
Bytes withImpulse(Core::ByteSpan blob, const Stereo& impulse, std::string_view path = "Impulse.wav");

/// The state that holds the data and the name of an .fxPreset file.
Bytes stateOfPreset(Core::ByteSpan file);

}  // namespace Host

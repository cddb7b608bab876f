#pragma once

#include <cstddef>
#include <span>
#include <vector>

class ParameterProperty;

/// [audio] The host's parameter changes that wait for their frame of the current block: one for each parameter.
class ParameterChangeQueue {
public:
    struct Entry {
        int sampleOffset = 0;  ///< from the start of the current sub-block
        float plain = 0.0f;
        float normalized = 0.0f;
        ParameterProperty* parameter = nullptr;  ///< null once applied
    };

    /// [main] With room for every parameter, `put` never allocates.
    void reserve(size_t parameterCount) { changes.reserve(parameterCount); }

    /// Replaces the change that waits for the same parameter, if there is one.
    void put(const Entry& change);

    /// Drops the changes that have been applied.
    void compact();
    void remove(size_t index);
    void clear() { changes.clear(); }

    std::span<Entry> entries() { return changes; }

private:
    std::vector<Entry> changes;
};

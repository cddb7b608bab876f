#pragma once

#include <vector>

/// A growable array of floats.
struct FloatVector : std::vector<float> {
    using std::vector<float>::vector;

    /// Empties it and, unlike `clear`, gives its memory back.
    void release() { FloatVector().swap(*this); }
};

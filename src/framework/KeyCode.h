#pragma once

#include <cstdint>

/// A key event, in the terms of VST 2.4.
struct KeyCode {
    enum Modifier : uint8_t { kShift = 1, kAlt = 2, kCommand = 4, kControl = 8 };

    int32_t character = 0;  ///< an 8-bit character, or 0
    uint8_t virtualKey = 0;
    uint8_t modifiers = 0;
};

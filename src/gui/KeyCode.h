#pragma once

#include "framework/KeyCode.h"

#include <cstdint>

namespace Moxel {

using ::KeyCode;

/// The toolkit's key values, which are also those of the VST interfaces.
enum VirtualKey : std::uint8_t {
    kKeyNone = 0,
    kKeyBack = 1,
    kKeyTab = 2,
    kKeyClear = 3,
    kKeyReturn = 4,
    kKeyPause = 5,
    kKeyEscape = 6,
    kKeySpace = 7,
    kKeyEnd = 9,
    kKeyHome = 10,
    kKeyLeft = 11,
    kKeyUp = 12,
    kKeyRight = 13,
    kKeyDown = 14,
    kKeyPageUp = 15,
    kKeyPageDown = 16,
    kKeySelect = 17,
    kKeyPrint = 18,
    kKeySnapshot = 20,
    kKeyInsert = 21,
    kKeyDelete = 22,
    kKeyHelp = 23,
    kKeyNumpad0 = 24,  ///< the other digits follow, then multiply, add, separator, subtract, decimal and divide
    kKeyF1 = 40,       ///< up to F12
    kKeyNumLock = 52,
    kKeyScrollLock = 53,
    kKeyShift = 54,
    kKeyControl = 55,
    kKeyAlt = 56,
    kKeyDigit9 = 57,
};

/// The bits of a key's modifiers. They differ from those of CButtonState.
inline constexpr std::uint8_t kShiftModifier = KeyCode::kShift;
inline constexpr std::uint8_t kAltModifier = KeyCode::kAlt;
inline constexpr std::uint8_t kControlModifier = KeyCode::kControl;

}  // namespace Moxel

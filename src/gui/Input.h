#pragma once

#include <cstdint>

namespace Moxel {

/// The buttons and modifier keys that come with every mouse and wheel event: a set of the bits below.
using CButtonState = std::int32_t;

inline constexpr CButtonState kLeftButton = 0x2;
inline constexpr CButtonState kMiddleButton = 0x4;
inline constexpr CButtonState kRightButton = 0x8;
inline constexpr CButtonState kShiftKey = 0x10;
inline constexpr CButtonState kControlKey = 0x20;
inline constexpr CButtonState kAltKey = 0x40;
inline constexpr CButtonState kExtraButton1 = 0x100;
inline constexpr CButtonState kExtraButton2 = 0x200;
inline constexpr CButtonState kDoubleClick = 0x400;
inline constexpr CButtonState kModifierKeys = 0xF0;

enum CMouseEventResult : std::int32_t {
    kMouseNotImplemented = 0,
    kMouseHandled = 1,  ///< To a press: the view gets the moves that follow, and always one release.
    kMouseNotHandled = 2,
    kMouseHandledNoTracking = 3,  ///< The press was used; no moves or release are wanted.
};

enum CMouseWheelAxis : std::int32_t { kWheelAxisX = 0, kWheelAxisY = 1 };

enum CCursorType : std::int32_t {
    kCursorArrow = 0,
    kCursorWait = 1,
    kCursorSizeHorizontal = 2,
    kCursorSizeVertical = 3,
    kCursorSizeAll = 4,
    kCursorSizeNESW = 5,
    kCursorSizeNWSE = 6,
    kCursorForbidden = 8,
    kCursorHand = 9,
};

/// What key handlers answer.
inline constexpr int kKeyNotUsed = -1;
inline constexpr int kKeyUsed = 1;

}  // namespace Moxel

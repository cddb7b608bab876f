/*
 * Translates Windows virtual-key codes into the toolkit's by searching a table of runs in which
 * both numberings rise together. A code outside the runs becomes kKeyNone.
 */
#include "gui/win32/VirtualKeys.h"

#include "gui/KeyCode.h"

#include <windows.h>

namespace Moxel {
namespace {

/// Keys that follow each other in both numberings.
struct KeyRun {
    std::uint8_t firstWindowsKey;
    VirtualKey firstKey;
    std::uint8_t count = 1;
};

constexpr KeyRun kKeyRuns[] = {
    {VK_BACK, kKeyBack},         {VK_TAB, kKeyTab},
    {VK_CLEAR, kKeyClear},       {VK_RETURN, kKeyReturn},
    {VK_SHIFT, kKeyShift},       {VK_CONTROL, kKeyControl},
    {VK_MENU, kKeyAlt},          {VK_PAUSE, kKeyPause},
    {VK_ESCAPE, kKeyEscape},     {VK_SPACE, kKeySpace},
    {VK_PRIOR, kKeyPageUp},      {VK_NEXT, kKeyPageDown},
    {VK_END, kKeyEnd},           {VK_HOME, kKeyHome},
    {VK_LEFT, kKeyLeft, 4},      {VK_SELECT, kKeySelect},
    {VK_PRINT, kKeyPrint},       {VK_SNAPSHOT, kKeySnapshot},
    {VK_INSERT, kKeyInsert},     {VK_DELETE, kKeyDelete},
    {VK_HELP, kKeyHelp},         {VK_NUMPAD0, kKeyNumpad0, 16},
    {VK_F1, kKeyF1, 12},         {VK_NUMLOCK, kKeyNumLock},
    {VK_SCROLL, kKeyScrollLock}, {'9', kKeyDigit9},
};

}  // namespace

std::uint8_t translateVirtualKey(std::uintptr_t windowsKey) {
    // The subtraction is unsigned, so a code below the run wraps to a huge index and fails the
    // same test as one above it. VK_RIGHT (0x27) less VK_LEFT (0x25) is 2, which is below 4 and
    // gives kKeyLeft + 2.
    for (const KeyRun& run : kKeyRuns)
        if (const std::uintptr_t index = windowsKey - run.firstWindowsKey; index < run.count)
            return static_cast<std::uint8_t>(run.firstKey + index);
    return kKeyNone;
}

}  // namespace Moxel

#pragma once

#include "CORE/MessageBoxes.h"

namespace Moxel {

class CFrame;

/// [gui] The frame's window, as the owner of a box or dialog; null without a frame.
WindowHandle windowOf(const CFrame* frame);

/// [gui] `showMessageBox`, owned by the frame's window.
bool showFrameMessageBox(CFrame* frame, MessageKind kind, const char* caption, const char* format, ...)
    CORE_PRINTF(4, 5);

}  // namespace Moxel

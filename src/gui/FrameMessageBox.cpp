#include "gui/FrameMessageBox.h"

#include "gui/CFrame.h"

namespace Moxel {

WindowHandle windowOf(const CFrame* frame) {
    return frame ? frame->getPlatformFrame()->getWindowHandle() : nullptr;
}

bool showFrameMessageBox(CFrame* frame, MessageKind kind, const char* caption, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string text = Core::formatV(format, arguments);
    va_end(arguments);

    const SharedPointer<CFrame> owner = frame;  // the host may close the editor while the box is up
    return showMessageBox(windowOf(owner), kind, caption, "%s", text.c_str());
}

}  // namespace Moxel

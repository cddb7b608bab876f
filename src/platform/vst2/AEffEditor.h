#pragma once

#include "platform/vst2/Abi.h"

namespace Vst2 {

/// The editor side of a VST 2.4 plug-in. Every operation is [gui].
class AEffEditor {
public:
    virtual ~AEffEditor() = default;

    /// Points `rect` at a rectangle that outlives the call. Hosts also ask while the editor is closed.
    virtual bool getRect(ERect** rect) = 0;
    virtual bool open(void* parentWindow) = 0;
    virtual void close() = 0;
    virtual void idle() = 0;
    virtual bool onKeyDown(const VstKeyCode& key) = 0;
    virtual bool onKeyUp(const VstKeyCode& key) = 0;
    virtual bool onWheel(float distance) = 0;
};

}  // namespace Vst2

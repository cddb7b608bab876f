#pragma once

#include "platform/vst3/Object.h"

namespace Vst3 {

/// A view of fixed size. Operations are [gui].
class CPluginView : public Object<IPlugView> {
public:
    explicit CPluginView(const ViewRect& size) : rect(size) {}

    Result getSize(ViewRect* size) override {
        if (!size)
            return kInvalidArgument;
        *size = rect;
        return kResultOk;
    }

    Result onSize(ViewRect* size) override {
        if (size)
            rect = *size;
        return kResultTrue;
    }

    /// The host's frame only serves to ask for another size, so it is not kept.
    Result setFrame(IPlugFrame*) override { return kResultOk; }
    Result onFocus(Bool) override { return kResultFalse; }
    Result canResize() override { return kResultFalse; }
    Result checkSizeConstraint(ViewRect*) override { return kResultFalse; }

private:
    ViewRect rect;
};

}  // namespace Vst3

#pragma once

#include "platform/vst3/CPluginFactory.h"

/// The library's VST 3 factory, with one class for each plug-in that the library describes. It exists from the first
/// request until the host has released it; the components that it made live on without it.
class NerraVST3Factory final : public Vst3::CPluginFactory {
public:
    /// [any] With one reference for the caller.
    static NerraVST3Factory* acquire();

    uint32_t release() override;

private:
    NerraVST3Factory();
};

#pragma once

#include "platform/aax/Library.h"
#include "platform/vst2/Abi.h"
#include "platform/vst3/Interfaces.h"

// [main] With the seven of platform/aax/Library.h, the only functions that a host calls directly. Exports.def
// publishes them.
extern "C" {

/// A new instance, which the host ends with its close request. Null for a host that does not speak VST 2.
Vst2::AEffect* VSTPluginMain(Vst2::audioMasterCallback host);

/// The library's one factory, with a reference for the caller.
Vst3::IPluginFactory* GetPluginFactory();
bool InitDll();
bool ExitDll();
}

#pragma once

#include "platform/aax/Description.h"

namespace Aax {

inline constexpr uint64_t kSdkVersion = 1;

/// The services of a host to the library as a whole.
struct IHost {
    /// May be null.
    virtual AAX_ICollection* GetCollection() = 0;
};

/// [any] The host between `ACFStartup` and `ACFShutdown`, otherwise null.
IHost* hostServices();

}  // namespace Aax

// [main] The library's AAX exports.
extern "C" {

Aax::Result ACFStartup(Aax::IHost* host);
Aax::Result ACFShutdown(Aax::IHost* host);
Aax::Result ACFGetSDKVersion(uint64_t* version);
/// Describes the library's effects to the host's collection.
Aax::Result ACFRegisterPlugin(Aax::IHost* host, Aax::IPluginDefinition** definition);
/// There are neither components nor class factories: instances come from the described creation procedures.
Aax::Result ACFRegisterComponent(Aax::IHost* host, uint32_t index, void** component);
Aax::Result ACFGetClassFactory(Aax::IHost* host, const void* classId, const void* interfaceId, void** factory);
/// The number of the library's objects that are alive: 0 means yes.
int32_t ACFCanUnloadNow(Aax::IHost* host);
}

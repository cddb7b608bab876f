/*
 * Implements the entry points through which a host loads the library, has its effects described
 * and asks whether it may unload it. `ACFStartup` stores the host pointer that `hostServices`
 * returns until `ACFShutdown` clears it.
 */
#include "platform/aax/Library.h"

#include "platform/aax/Object.h"

using namespace Aax;

namespace {

constinit std::atomic<IHost*> services{nullptr};

// Without a value it writes zero or null; a null `out` is skipped.
template <class Value>
void answer(Value* out, Value value = {}) {
    if (out)
        *out = value;
}

}  // namespace

IHost* Aax::hostServices() {
    return services;
}

Result ACFStartup(IHost* host) {
    services = host;
    return kSuccess;
}

Result ACFShutdown(IHost*) {
    services = nullptr;
    return kSuccess;
}

Result ACFGetSDKVersion(uint64_t* version) {
    answer(version, kSdkVersion);
    return kSuccess;
}

Result ACFRegisterPlugin(IHost* host, IPluginDefinition** definition) try {
    // Cleared first, so that the caller finds null after a failure.
    answer(definition);
    AAX_ICollection* collection = host ? host->GetCollection() : nullptr;
    if (!collection || !definition)
        return kMissingObject;
    if (const Result result = GetEffectDescriptions(collection); result != kSuccess)
        return result;
    *definition = collection->GetDefinition();
    return *definition ? kSuccess : kMissingObject;
} catch (...) {
    return kUnexpected;
}

Result ACFRegisterComponent(IHost*, uint32_t, void** component) {
    answer(component);
    return kSuccess;
}

Result ACFGetClassFactory(IHost*, const void*, const void*, void** factory) {
    answer(factory);
    return kNotProvided;
}

int32_t ACFCanUnloadNow(IHost*) {
    // Counts objects built on `Object`, from construction until the last `Release` destroys them.
    return liveObjects;
}

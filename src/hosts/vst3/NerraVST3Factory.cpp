/*
 * Shares one factory among all callers and counts their references. acquire makes it on the first
 * request and then hands out the same one; release forgets it when the count reaches zero, so that
 * a later acquire builds a new one. Construction registers the described plug-ins as classes, each
 * with a function that makes its component.
 */
#include "hosts/vst3/NerraVST3Factory.h"

#include "CORE/BuildSettings.h"
#include "CORE/CriticalSection.h"
#include "hosts/vst3/Nerra_VST3.h"
#include "platform/vst3/Text.h"

using namespace Vst3;

namespace {

constexpr int kMostClasses = 10;

// Keeps a last release from destroying the factory while another thread is taking a reference.
Core::CriticalSection instanceLock;
constinit NerraVST3Factory* instance = nullptr;

PFactoryInfo describeFactory() {
    PFactoryInfo info{.flags = kUnicode};
    setText(info.vendor, "Pannifold Audio / Drumlocke");
    setText(info.url, BuildSettings::kVendorUrl);
    setText(info.email, BuildSettings::kVendorEmail);
    return info;
}

/// Projects find their plug-in by this: a fixed prefix, then the unique id in reading order.
Uid classIdOf(int32_t uniqueId) {
    Uid id{'n', 'o', 'S', 'j', 'D', 'R', 'L', 'K', 'W', 'R', 'P', 'R'};
    // Highest byte first, whatever the machine's byte order: 0x41424344 ends the id in 0x41, 0x42,
    // 0x43, 0x44.
    for (size_t i = 0; i < sizeof(uniqueId); ++i)
        id[id.size() - 1 - i] = static_cast<uint8_t>(uniqueId >> (8 * i));
    return id;
}

PClassInfo2 describeClass(const PluginDescriptor& descriptor) {
    PClassInfo2 info{.cid = classIdOf(descriptor.uniqueId), .cardinality = kManyInstances};
    setText(info.category, kAudioModuleClass);
    setText(info.name, descriptor.name);
    // Only OtherInstrument is listed as an instrument; a descriptor of another type appears among
    // the effects.
    setText(info.subCategories, descriptor.type == PluginType::OtherInstrument ? "Instrument" : "Fx|Drumlocke");
    setText(info.vendor, descriptor.vendor);
    setText(info.version, descriptor.version);
    setText(info.sdkVersion, "VST 3.1.0");
    return info;
}

}  // namespace

NerraVST3Factory::NerraVST3Factory() : CPluginFactory(describeFactory()) {
    PluginDescriptorList descriptors;
    // Descriptors past the tenth are skipped silently. The maker captures its descriptor by value,
    // because the list dies with this constructor.
    for (const PluginDescriptor& descriptor : DescribePlugin(descriptors))
        if (countClasses() < kMostClasses)
            registerClass(describeClass(descriptor),
                          [descriptor]() -> IAudioProcessor* { return new Nerra_VST3(descriptor); });
}

NerraVST3Factory* NerraVST3Factory::acquire() {
    const Core::ScopedLock lock(instanceLock);
    if (instance)
        instance->addRef();
    else
        instance = new NerraVST3Factory;
    return instance;
}

uint32_t NerraVST3Factory::release() {
    const Core::ScopedLock lock(instanceLock);
    // This call may destroy the factory, so what follows touches no member.
    const uint32_t remaining = CPluginFactory::release();
    if (remaining == 0)
        instance = nullptr;
    return remaining;
}

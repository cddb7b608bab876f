// What an AAX host is told of the library, and the procedures by which it then creates and runs instances.

#include "CORE/Strings.h"
#include "hosts/aax/Nerra_AAX_Editor_Wrapper.h"
#include "hosts/aax/Nerra_AAX_Wrapper.h"

#include <algorithm>
#include <new>
#include <utility>

using namespace Aax;
using Nerra::AaxContext;

namespace {

constexpr const char* kManufacturer = "pannifold Audio";
constexpr int32_t kManufacturerId = 'jSon';
constexpr uint32_t kPackageVersion = 1;
// In falling order, because addNames shortens the same string further on each pass.
constexpr int kShortNameLengths[] = {24, 16, 12, 8, 4};
constexpr uint32_t kAllMidiChannels = 0xFFFF;
constexpr uint32_t kPlaceholderSize = 4;
constexpr uint32_t kNoOptions = 0;

// Builds the descriptor list anew and takes the entry at its own index. The host calls this
// through a plain pointer, so no exception may leave it: failure gives null, as does a missing
// descriptor.
template <int DescriptorIndex>
IObject* createWrapper() try {
    PluginDescriptorList descriptors;
    const PluginDescriptor* descriptor = DescribePlugin(descriptors).get(DescriptorIndex);
    return descriptor ? new Nerra_AAX_Wrapper(*descriptor) : nullptr;
} catch (...) {
    return nullptr;
}

/// A creation procedure takes no argument, so each plug-in of a library needs its own.
constexpr auto kWrapperCreators = []<int... Index>(std::integer_sequence<int, Index...>) {
    // Entry i creates the plug-in at index i, so DescribePlugin must list the plug-ins in the same
    // order each time.
    return std::array<CreateProc, sizeof...(Index)>{createWrapper<Index>...};
}
(std::make_integer_sequence<int, 10>());

IObject* createEditorWrapper() {
    return new (std::nothrow) Nerra_AAX_Editor_Wrapper;
}

// Runs a block for each instance in the host's list. The record does not say which stem formats it
// has, so they are compiled in, and each layout registers its own instantiation.
template <AAX_EStemFormat Input, AAX_EStemFormat Output>
void processInstances(void* const* begin, void* const* end) {
    for (const void* record : std::span(begin, end)) {
        const auto& context = *static_cast<const AaxContext*>(record);
        try {
            // The field points at private data, which in turn holds the wrapper's address, so both
            // steps are checked.
            if (context.wrapper && *context.wrapper)
                (*context.wrapper)->process(context, Input, Output);
        } catch (...) {
            // There is no result to report it by, and the other instances still play.
        }
    }
}

struct ChannelLayout {
    AAX_EStemFormat input;
    AAX_EStemFormat output;
    int32_t idOffset;  // from the unique id: projects find the layout by the sum
    ProcessProc process;
};

template <AAX_EStemFormat Input, AAX_EStemFormat Output>
constexpr ChannelLayout layoutOf(int32_t idOffset) {
    return {Input, Output, idOffset, processInstances<Input, Output>};
}

// A plug-in with unique id 1000 can take up 1000, 1001 and 1002, so unique ids that are three
// apart do not collide.
constexpr ChannelLayout kLayouts[] = {layoutOf<AAX_eStemFormat_Mono, AAX_eStemFormat_Mono>(0),
                                      layoutOf<AAX_eStemFormat_Mono, AAX_eStemFormat_Stereo>(1),
                                      layoutOf<AAX_eStemFormat_Stereo, AAX_eStemFormat_Stereo>(2)};

/// A field that the plug-in has no use for gets a placeholder, so that the record is the same for all.
void describeFields(AAX_IComponentDescriptor& component, const PluginDescriptor& plugin) {
    component.AddAudioIn(AaxContext::kInputs);
    component.AddAudioOut(AaxContext::kOutputs);
    if (plugin.sideChain)
        component.AddSideChainIn(AaxContext::kSideChain);
    else
        component.AddPrivateData(AaxContext::kSideChain, kPlaceholderSize, kNoOptions);
    if (plugin.isInstrument())
        component.AddMIDINode(AaxContext::kMidiInput, MidiNodeType::LocalInput,
                              Core::format("%sMidi In", plugin.name).c_str(), kAllMidiChannels);
    else
        component.AddPrivateData(AaxContext::kMidiInput, kPlaceholderSize, kNoOptions);
    component.AddMIDINode(AaxContext::kTransport, MidiNodeType::Transport, "Transport", kAllMidiChannels);
    component.AddAudioBufferLength(AaxContext::kFrames);
    component.AddSampleRate(AaxContext::kSampleRate);
    // The size is that of the value the field points to, 4 bytes, and not that of the pointer in
    // the record.
    component.AddDataInPort(AaxContext::kBypass, sizeof(*AaxContext::bypass), PortType::Unbuffered);
    component.AddPrivateData(AaxContext::kWrapper, sizeof(*AaxContext::wrapper), kNoOptions);
}

void describeProcessing(AAX_IComponentDescriptor& component, const PluginDescriptor& plugin,
                        const ChannelLayout& layout) {
    AAX_IPropertyMap* properties = component.NewPropertyMap();
    if (!properties)
        return;
    properties->AddProperty(Property::ManufacturerId, kManufacturerId);
    properties->AddProperty(Property::ProductId, plugin.uniqueId);
    properties->AddProperty(Property::AlwaysSet, 1);
    if (plugin.sideChain)
        properties->AddProperty(Property::SideChainSupported, 1);
    properties->AddProperty(Property::InputStem, layout.input);
    properties->AddProperty(Property::OutputStem, layout.output);
    // The layouts share the product id, while this id has to differ for each.
    properties->AddProperty(Property::NativePluginId, plugin.uniqueId + layout.idOffset);
    component.AddProcessProc_Native(layout.process, properties);
}

void addNames(AAX_IEffectDescriptor& effect, const PluginDescriptor& plugin) {
    std::string name = Core::format("%s (AAX)", plugin.name);
    effect.AddName(name.c_str());
    for (const int length : kShortNameLengths) {
        abbreviateString(name, length);
        effect.AddName(name.c_str());
    }
}

/// False when the host gives nothing to describe the components with.
bool describeEffect(AAX_IEffectDescriptor& effect, const PluginDescriptor& plugin, size_t index) {
    AAX_IComponentDescriptor* component = effect.NewComponentDescriptor();
    if (!component)
        return false;
    const bool isGenerator = plugin.type == PluginType::OtherInstrument;
    addNames(effect, plugin);
    effect.AddCategory(isGenerator ? Category::SoftwareGenerator : Category::None);

    // Counts from 2 because the first pair is the layout's own output: three pairs add Out2 and
    // Out3, one pair adds nothing.
    for (int pair = 2; pair <= plugin.outputPairs; ++pair)
        component->AddAuxOutputStem(0, AAX_eStemFormat_Stereo, Core::format("%s Out%i", plugin.name, pair).c_str());
    for (const ChannelLayout& layout : kLayouts) {
        // A generator is not offered with a mono output, which leaves it mono to stereo and stereo
        // to stereo.
        if (isGenerator && layout.output == AAX_eStemFormat_Mono)
            continue;
        describeFields(*component, plugin);
        describeProcessing(*component, plugin, layout);
        effect.AddComponent(component);
        // One descriptor serves the layouts in turn. It is cleared only after AddComponent, so
        // that the next layout starts without these fields.
        component->Clear();
    }

    effect.AddProcPtr(kWrapperCreators[std::min(index, kWrapperCreators.size() - 1)], Creator::EffectParameters);
    // One procedure is enough for all plug-ins, since the editor wrapper finds its plug-in through
    // the effect parameters.
    effect.AddProcPtr(createEditorWrapper, Creator::EffectGui);
    return true;
}

// For the vendor "My Lab" and the name "Big Synth" the id is "com.my_lab.big_synth". The host
// knows the effect by it, so a changed name makes a different effect.
std::string effectIdOf(const PluginDescriptor& plugin) {
    std::string id = Core::format("com.%s.%s", plugin.vendor, plugin.name);
    toLowerInPlace(id);
    replaceAll(id, " ", "_");
    return id;
}

}  // namespace

// Describes the plug-ins to the host in list order and adds each one to the collection only once
// it has been described. createWrapper later looks a plug-in up again by the same index.
Result GetEffectDescriptions(AAX_ICollection* collection) {
    PluginDescriptorList plugins;
    DescribePlugin(plugins);

    Result result = kSuccess;
    for (int index = 0; index < plugins.getCount(); ++index) {
        const PluginDescriptor& plugin = *plugins.get(index);
        AAX_IEffectDescriptor* effect = collection->NewDescriptor();
        if (!effect) {
            result = kMissingObject;
            break;
        }
        const bool described = describeEffect(*effect, plugin, static_cast<size_t>(index));
        result = described ? collection->AddEffect(effectIdOf(plugin).c_str(), effect) : kMissingObject;
    }

    // This is also reached when the loop stops early. The package bears the first plug-in's name,
    // or a fixed one when the list is empty.
    collection->SetManufacturerName(kManufacturer);
    collection->AddPackageName(plugins.getCount() > 0 ? plugins.get(0)->name : "Nerra_AAX");
    collection->SetPackageVersion(kPackageVersion);
    return result;
}

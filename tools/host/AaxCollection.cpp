/*
 * Plays the host's part while an AAX library describes itself, and keeps the description as plain
 * data. The library asks the collection for an effect descriptor and that for component
 * descriptors, fills them in, and hands them back through AddComponent and AddEffect. Both copy
 * what has been noted up to then, so a component has to be complete before it joins its effect,
 * and an effect before it joins the collection. AaxEffect::component later picks one layout out of
 * these copies.
 */
#include "host/AaxCollection.h"

#include <stdexcept>

namespace Host {

using namespace Aax;

namespace {

/// Every operation of a description notes something and succeeds.
template <class Target, class Value>
Result note(Target& target, Value&& value) {
    target = std::forward<Value>(value);
    return kSuccess;
}

// The component is its own property map: what the library adds through the pointer from
// NewPropertyMap lands in `described` directly, so AddProcessProc_Native can ignore its map
// argument.
class ComponentDescriptor final : public AAX_IComponentDescriptor, AAX_IPropertyMap {
public:
    AaxComponent described;

private:
    using enum AaxField::Kind;

    Result add(int32_t field, AaxField what) { return note(described.fields[field], what); }

    // This drops the properties along with the fields, since both live in `described`.
    Result Clear() override { return note(described, AaxComponent()); }
    Result AddAudioIn(int32_t field) override { return add(field, {AudioIn}); }
    Result AddAudioOut(int32_t field) override { return add(field, {AudioOut}); }
    Result AddAudioBufferLength(int32_t field) override { return add(field, {Frames}); }
    Result AddSampleRate(int32_t field) override { return add(field, {SampleRate}); }
    Result AddSideChainIn(int32_t field) override { return add(field, {SideChain}); }
    Result AddDataInPort(int32_t field, uint32_t size, PortType) override { return add(field, {Port, size}); }
    Result AddPrivateData(int32_t field, uint32_t size, uint32_t) override { return add(field, {Private, size}); }

    Result AddMIDINode(int32_t field, MidiNodeType type, const char* name, uint32_t) override {
        // Any node type but Transport is noted as a MIDI input.
        return add(field, {type == MidiNodeType::Transport ? Transport : MidiInput, 0, name});
    }

    Result AddAuxOutputStem(int32_t, AAX_EStemFormat, const char* name) override {
        return note(described.auxOutputs.emplace_back(), name);
    }

    AAX_IPropertyMap* NewPropertyMap() override { return this; }
    Result AddProperty(Property property, int32_t value) override {
        return note(described.properties[property], value);
    }
    Result AddProcessProc_Native(ProcessProc process, AAX_IPropertyMap*) override {
        return note(described.process, process);
    }
};

}  // namespace

class AaxCollection::EffectDescriptor final : public AAX_IEffectDescriptor {
public:
    AaxEffect described;

private:
    AAX_IComponentDescriptor* NewComponentDescriptor() override { return &components.emplace_back(); }

    Result AddComponent(AAX_IComponentDescriptor* component) override {
        // The cast holds only for descriptors that NewComponentDescriptor handed out.
        return note(described.components.emplace_back(), static_cast<ComponentDescriptor*>(component)->described);
    }

    Result AddName(const char* name) override { return note(described.names.emplace_back(), name); }
    Result AddCategory(Category category) override { return note(described.category, category); }
    Result AddProcPtr(CreateProc create, Creator what) override { return note(described.creators[what], create); }

    // A list, because the library holds pointers to earlier components while later ones are added,
    // and a list does not move its elements.
    std::list<ComponentDescriptor> components;
};

// The first match wins. Every component looked at must have noted both stems, because `at` throws
// std::out_of_range for a missing property.
const AaxComponent& AaxEffect::component(AAX_EStemFormat input, AAX_EStemFormat output) const {
    for (const AaxComponent& candidate : components)
        if (candidate.properties.at(Property::InputStem) == input &&
            candidate.properties.at(Property::OutputStem) == output)
            return candidate;
    throw std::runtime_error(id + " lacks this channel layout");
}

// Constructor and destructor are defined here because the list of descriptors needs the complete
// EffectDescriptor, which the header only declares.
AaxCollection::AaxCollection() = default;
AaxCollection::~AaxCollection() = default;

AAX_IEffectDescriptor* AaxCollection::NewDescriptor() {
    return &descriptors.emplace_back();
}

Result AaxCollection::AddEffect(const char* effectId, AAX_IEffectDescriptor* effect) {
    // The id belongs to the copy in `effects`; the descriptor itself does not learn it.
    return note(effects.emplace_back(static_cast<EffectDescriptor*>(effect)->described).id, effectId);
}

Result AaxCollection::SetManufacturerName(const char* name) {
    return note(manufacturer, name);
}

Result AaxCollection::AddPackageName(const char* name) {
    return note(package, name);
}

Result AaxCollection::SetPackageVersion(uint32_t version) {
    return note(packageVersion, version);
}

}  // namespace Host

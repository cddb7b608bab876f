#pragma once

#include "platform/aax/Interfaces.h"

// [main] How a library tells a host what it offers. All these objects are the host's, and last for the registration.
// An operation that makes one may answer null.

namespace Aax {

/// [audio] Processes one block for each context record up to `end`. A record is a row of pointers, one for each field.
using ProcessProc = void (*)(void* const* begin, void* const* end);
/// Null when there is no memory.
using CreateProc = IObject* (*)();

/// The finished description, which means something only to the host.
struct IPluginDefinition {};

}  // namespace Aax

struct AAX_IPropertyMap {
    virtual Aax::Result AddProperty(Aax::Property property, int32_t value) = 0;
};

/// One channel layout of an effect: what each field of its context record points to.
struct AAX_IComponentDescriptor {
    virtual Aax::Result Clear() = 0;
    virtual Aax::Result AddAudioIn(int32_t field) = 0;
    virtual Aax::Result AddAudioOut(int32_t field) = 0;
    virtual Aax::Result AddAudioBufferLength(int32_t field) = 0;
    virtual Aax::Result AddSampleRate(int32_t field) = 0;
    virtual Aax::Result AddSideChainIn(int32_t field) = 0;
    virtual Aax::Result AddDataInPort(int32_t field, uint32_t size, Aax::PortType type) = 0;
    virtual Aax::Result AddPrivateData(int32_t field, uint32_t size, uint32_t options) = 0;
    virtual Aax::Result AddMIDINode(int32_t field, Aax::MidiNodeType type, const char* name, uint32_t channelMask) = 0;
    virtual Aax::Result AddAuxOutputStem(int32_t field, AAX_EStemFormat stem, const char* name) = 0;
    virtual AAX_IPropertyMap* NewPropertyMap() = 0;
    virtual Aax::Result AddProcessProc_Native(Aax::ProcessProc process, AAX_IPropertyMap* properties) = 0;
};

struct AAX_IEffectDescriptor {
    virtual AAX_IComponentDescriptor* NewComponentDescriptor() = 0;
    /// Takes a copy.
    virtual Aax::Result AddComponent(AAX_IComponentDescriptor* component) = 0;
    /// The host shows the longest that fits.
    virtual Aax::Result AddName(const char* name) = 0;
    virtual Aax::Result AddCategory(Aax::Category category) = 0;
    virtual Aax::Result AddProcPtr(Aax::CreateProc create, Aax::Creator what) = 0;
};

struct AAX_ICollection {
    virtual AAX_IEffectDescriptor* NewDescriptor() = 0;
    virtual Aax::Result AddEffect(const char* effectId, AAX_IEffectDescriptor* effect) = 0;
    virtual Aax::Result SetManufacturerName(const char* name) = 0;
    virtual Aax::Result AddPackageName(const char* name) = 0;
    virtual Aax::Result SetPackageVersion(uint32_t version) = 0;
    virtual Aax::IPluginDefinition* GetDefinition() = 0;
};

/// The wrapper defines it; `ACFRegisterPlugin` calls it. Answers the result of the last effect that it tried.
Aax::Result GetEffectDescriptions(AAX_ICollection* collection);

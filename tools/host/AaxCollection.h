#pragma once

#include "platform/aax/Library.h"

#include <list>
#include <map>
#include <string>
#include <vector>

namespace Host {

/// What one field of a context record points to.
struct AaxField {
    enum class Kind { AudioIn, AudioOut, Frames, SampleRate, SideChain, Port, Private, MidiInput, Transport };

    Kind kind;
    uint32_t size = 0;  ///< of a port or of private data
    std::string name;   ///< of a node

    bool operator==(const AaxField&) const = default;
};

/// One channel layout, as the plug-in described it.
struct AaxComponent {
    std::map<int32_t, AaxField> fields;
    std::map<Aax::Property, int32_t> properties;
    std::vector<std::string> auxOutputs;
    Aax::ProcessProc process = nullptr;
};

struct AaxEffect {
    /// Throws std::runtime_error when there is none.
    const AaxComponent& component(AAX_EStemFormat input, AAX_EStemFormat output) const;

    std::string id;
    std::vector<std::string> names;
    Aax::Category category{};
    std::vector<AaxComponent> components;
    std::map<Aax::Creator, Aax::CreateProc> creators;
};

/// Takes down what an AAX library says of itself when this is handed to its `ACFRegisterPlugin`.
class AaxCollection : public Aax::IHost, protected AAX_ICollection {
public:
    AaxCollection();
    virtual ~AaxCollection();

    std::string manufacturer;
    std::string package;
    uint32_t packageVersion = 0;
    std::vector<AaxEffect> effects;

protected:
    AAX_ICollection* GetCollection() override { return this; }
    AAX_IEffectDescriptor* NewDescriptor() override;
    Aax::Result AddEffect(const char* effectId, AAX_IEffectDescriptor* effect) override;
    Aax::Result SetManufacturerName(const char* name) override;
    Aax::Result AddPackageName(const char* name) override;
    Aax::Result SetPackageVersion(uint32_t version) override;
    Aax::IPluginDefinition* GetDefinition() override { return &definition; }

private:
    class EffectDescriptor;

    std::list<EffectDescriptor> descriptors;
    Aax::IPluginDefinition definition;
};

}  // namespace Host

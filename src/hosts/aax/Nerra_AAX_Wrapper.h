#pragma once

#include "framework/NerraOS.h"
#include "framework/PluginDescriptor.h"
#include "hosts/ThreadMark.h"
#include "hosts/aax/Context.h"
#include "platform/aax/AAX_CEffectParameters.h"

#include <string>
#include <vector>

/// One AAX instance. It drives the central object for the host, and speaks to the host for the central object.
class Nerra_AAX_Wrapper final : public AAX_CEffectParameters, private NerraCallback {
public:
    explicit Nerra_AAX_Wrapper(const PluginDescriptor& plugin) : descriptor(plugin) {}

    /// Null before `EffectInit`.
    NerraOS* getCentral() const { return central.get(); }

    /// [audio] One block of the host's, of any length. Does nothing before `EffectInit`.
    void process(const Nerra::AaxContext& context, AAX_EStemFormat input, AAX_EStemFormat output);

private:
    static constexpr int kBlockSize = 1024;

    ~Nerra_AAX_Wrapper() override;

    void mirrorParameter(ParameterProperty& parameter);
    void addMasterBypass();
    const char* parameterIdAt(int hostIndex) const;
    ParameterProperty* findParameter(const char* id) const;
    void deliverMidi(Aax::IMidiNode* node);

    // AAX_CEffectParameters
    Aax::Result EffectInit() override;
    Aax::Result GetMasterBypassParameter(AAX_IString* id) override;
    Aax::Result GetParameterNormalizedValue(const char* id, double* value) override;
    Aax::Result UpdateParameterNormalizedValue(const char* id, double value, Aax::UpdateSource source) override;
    Aax::Result ResetFieldData(int32_t field, void* data, uint32_t size) override;
    Aax::Result GetNumberOfChunks(int32_t* count) override;
    Aax::Result GetChunkIDFromIndex(int32_t index, int32_t* chunkId) override;
    Aax::Result GetChunkSize(int32_t chunkId, uint32_t* size) override;
    Aax::Result GetChunk(int32_t chunkId, AAX_SPlugInChunk* chunk) override;
    Aax::Result SetChunk(int32_t chunkId, const AAX_SPlugInChunk* chunk) override;
    Aax::Result GetNumberOfChanges(int32_t* count) override;

    // NerraCallback
    bool getHostProductString(std::span<char> out) override;
    bool setLatency(int samples) override;
    bool beginEdit(int hostIndex) override;
    bool endEdit(int hostIndex) override;
    void performEdit(int hostIndex, float normalized) override;
    float getHostTempo() override;
    HostInterface getInterfaceType() override { return HostInterface::AAX; }

    const PluginDescriptor descriptor;
    ParameterProperty* bypassParameter = nullptr;  // the framework's own, when it has one
    std::vector<std::string> parameterIds;         // by host index
    Nerra::ThreadMark performingEdit;              // the host's echo of an edit is not applied again

    // The state as of the last `GetChunkSize`. The data is the central object's.
    int32_t chunkSize = 0;
    void* chunkData = nullptr;
    int32_t baseChunkCount = 0;
    uint32_t changeCount = 0;

    // The audio thread's
    bool midiEnabled = false;
    std::vector<MidiEvent> midiEvents;
    std::array<float, kBlockSize> spareChannel{};  // takes the right side when the output is mono

    std::unique_ptr<NerraOS> central;
};

#pragma once

#include "platform/aax/AAX_CParameter.h"
#include "platform/aax/Object.h"

#include <set>
#include <string_view>
#include <vector>

/// The base of an instance's parameters and state. It keeps the parameters that the host sees, and saves those that
/// are not filtered out in a chunk of its own.
class AAX_CEffectParameters : public Aax::Object<Aax::IEffectParameters> {
public:
    /// Keeps the controller, then runs `EffectInit`.
    Aax::Result Initialize(Aax::IController* hostController) override;

    Aax::Result GetNumberOfParameters(int32_t* count) override;
    Aax::Result GetParameterInfo(int32_t index, Aax::ParameterInfo* info) override;
    Aax::Result GetMasterBypassParameter(AAX_IString* id) override;
    Aax::Result GetParameterNormalizedValue(const char* id, double* value) override;
    Aax::Result GetParameterText(const char* id, double normalized, AAX_IString* text) override;
    Aax::Result UpdateParameterNormalizedValue(const char* id, double value, Aax::UpdateSource source) override;
    /// Fills the field with zeros.
    Aax::Result ResetFieldData(int32_t field, void* data, uint32_t size) override;

    Aax::Result GetNumberOfChunks(int32_t* count) override;
    Aax::Result GetChunkSize(int32_t chunkId, uint32_t* size) override;
    Aax::Result GetChunk(int32_t chunkId, AAX_SPlugInChunk* chunk) override;
    Aax::Result SetChunk(int32_t chunkId, const AAX_SPlugInChunk* chunk) override;

protected:
    /// [main] Adds the parameters. May throw.
    virtual Aax::Result EffectInit() = 0;

    /// Null before `Initialize`.
    Aax::IController* Controller() const { return controller; }
    /// Null too for a host that has none.
    AAX_ITransport* Transport() const { return controller ? controller->GetTransport() : nullptr; }

    // [main] Only within `EffectInit`: from then on, other threads read these lists.
    void AddParameter(std::unique_ptr<Aax::Parameter> parameter) { parameters.push_back(std::move(parameter)); }
    void FilterParameterIDOnSave(const char* id) { unsavedIds.emplace(id); }
    /// The port in this field follows the parameter, as an int32 that is 0 or 1.
    void RegisterPacket(const char* id, int32_t field);

    // [gui] A gesture, for the host to record.
    Aax::Result TouchParameter(const char* id) { return controller->Touch(id); }
    Aax::Result SetParameterNormalizedValue(const char* id, double value);
    Aax::Result ReleaseParameter(const char* id) { return controller->Untouch(id); }

private:
    struct Port {
        const Aax::Parameter* parameter;
        int32_t field;
    };

    Aax::Parameter* find(std::string_view id) const;
    Aax::Result store(const char* id, double value);
    void post(const Port& port);
    std::string saveControls() const;

    Aax::IController* controller = nullptr;
    std::vector<std::unique_ptr<Aax::Parameter>> parameters;
    std::set<std::string, std::less<>> unsavedIds;
    std::vector<Port> ports;
};

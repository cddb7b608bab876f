// Parameters, state and the host's services. The audio path has a file of its own.

#include "hosts/aax/Nerra_AAX_Wrapper.h"

#include "CORE/Strings.h"
#include "framework/ParameterProperty.h"
#include "hosts/AudioPath.h"
#include "hosts/Bypass.h"
#include "platform/aax/AAX_CString.h"
#include "platform/aax/Delegates.h"

#include <cstring>

using namespace Aax;

namespace {

constexpr int32_t kStateChunkId = 'jSON';
constexpr int32_t kStateChunkVersion = 1;
constexpr const char* kStateChunkName = "NerraOSChunk";
constexpr bool kAutomatable = true;

}  // namespace

// Resetting here, in the destructor's body, ends the central object while the rest of the wrapper
// still exists.
Nerra_AAX_Wrapper::~Nerra_AAX_Wrapper() {
    central.reset();  // while there is still a callback for it to talk to
}

// The new instance stays in a local until its sample rate and block size are set, so `process` and
// `getCentral` meet null rather than a half-prepared object. The parameters are mirrored next,
// which shows whether the framework has a bypass of its own, and only then is the id for the
// bypass packet known.
Result Nerra_AAX_Wrapper::EffectInit() {
    std::unique_ptr<NerraOS> instance(CreatePluginInstance(this, descriptor.uniqueId));
    if (!instance)
        return kMissingObject;

    float sampleRate = instance->getSampleRate();
    Controller()->GetSampleRate(&sampleRate);
    instance->setSampleRate(sampleRate);
    instance->setBlockSize(kBlockSize);
    midiEnabled = descriptor.isInstrument();
    // Reserved here so that `deliverMidi` need not allocate on the audio thread until a block
    // brings more than the usual number of events.
    midiEvents.reserve(midiEnabled ? Nerra::kUsualMidiEventCount : 0);
    central = std::move(instance);

    // In index order, since `mirrorParameter` appends each id and `parameterIdAt` finds it again
    // by the same index.
    for (int index = 0; index < central->getHostParameterCount(); ++index)
        mirrorParameter(*central->getHostParameter(index));
    if (!bypassParameter)
        addMasterBypass();
    RegisterPacket(bypassParameter ? bypassParameter->getIdString() : kMasterBypassId, Nerra::AaxContext::kBypass);
    return AAX_CEffectParameters::GetNumberOfChunks(&baseChunkCount);
}

/// The id string is the name too. The value is saved only as part of the central object's state.
void Nerra_AAX_Wrapper::mirrorParameter(ParameterProperty& parameter) {
    const char* id = parameter.getIdString();
    if (Nerra::isBypass(parameter))
        bypassParameter = &parameter;
    parameterIds.emplace_back(id);
    FilterParameterIDOnSave(id);
    // A linear taper from 0 to 1 keeps the host's value equal to the framework's normalized one:
    // 0.25 stays 0.25.
    AddParameter(std::make_unique<AAX_CParameter<float>>(id, id, parameter.getNormalizedValue(),
                                                         AAX_CLinearTaperDelegate<float>{0.0f, 1.0f},
                                                         AAX_CNumberDisplayDelegate{.decimals = 2}, kAutomatable));
}

// For a plug-in without a bypass parameter. The framework has no parameter behind this one, so
// `UpdateParameterNormalizedValue` passes its changes to `setBypass`.
void Nerra_AAX_Wrapper::addMasterBypass() {
    auto bypass =
        std::make_unique<AAX_CParameter<bool>>(kMasterBypassId, "Master Bypass", false, AAX_CBinaryTaperDelegate{},
                                               AAX_CBinaryDisplayDelegate{"bypass", "on"}, kAutomatable);
    bypass->SetNumberOfSteps(2);
    bypass->SetType(ParameterType::Discrete);
    AddParameter(std::move(bypass));
}

const char* Nerra_AAX_Wrapper::parameterIdAt(int hostIndex) const {
    // With three ids, 0 to 2 give a string, and -1 or 3 give null. The pointer leads into
    // `parameterIds`, so it holds only while that vector is left alone.
    return hostIndex >= 0 && hostIndex < std::ssize(parameterIds) ? parameterIds[hostIndex].c_str() : nullptr;
}

// Null before `EffectInit` or when the framework does not find the id. The callers then turn to
// the base class.
ParameterProperty* Nerra_AAX_Wrapper::findParameter(const char* id) const {
    return central ? central->findParameterByIdString(id) : nullptr;
}

Result Nerra_AAX_Wrapper::GetMasterBypassParameter(AAX_IString* id) {
    if (!bypassParameter)
        return AAX_CEffectParameters::GetMasterBypassParameter(id);
    id->Set(bypassParameter->getIdString());
    return kSuccess;
}

/// The framework answers: a loaded state or preset changes its values without passing through the host's copies.
Result Nerra_AAX_Wrapper::GetParameterNormalizedValue(const char* id, double* value) {
    const ParameterProperty* parameter = findParameter(id);
    if (!parameter)
        return AAX_CEffectParameters::GetParameterNormalizedValue(id, value);
    *value = parameter->getNormalizedValue();
    return kSuccess;
}

Result Nerra_AAX_Wrapper::UpdateParameterNormalizedValue(const char* id, double value, UpdateSource source) try {
    // The framework's values return through `SetChunk`, and an edit under `performEdit` comes from
    // the central object, so neither is applied here. The base class is not told either, but
    // `GetParameterNormalizedValue` reads from the framework first.
    if (source == UpdateSource::Chunk || performingEdit.isSet())
        return kSuccess;
    if (ParameterProperty* parameter = findParameter(id))
        parameter->setNormalizedValue(static_cast<float>(value));
    else if (central && !bypassParameter && std::strcmp(id, kMasterBypassId) == 0)
        central->setBypass(value != 0.0);
    return AAX_CEffectParameters::UpdateParameterNormalizedValue(id, value, source);
} catch (...) {
    return kUnexpected;
}

Result Nerra_AAX_Wrapper::ResetFieldData(int32_t field, void* data, uint32_t size) {
    // The pointer itself is copied into the field, not the object, so that code holding only the
    // context can reach its wrapper. A field too small for a pointer is left to the base class.
    const Nerra_AAX_Wrapper* const address = this;
    if (field != Nerra::AaxContext::kWrapper || size < sizeof(address))
        return AAX_CEffectParameters::ResetFieldData(field, data, size);
    std::memcpy(data, &address, sizeof(address));
    return kSuccess;
}

Result Nerra_AAX_Wrapper::GetNumberOfChunks(int32_t* count) {
    *count = baseChunkCount + 1;
    return kSuccess;
}

// The state chunk comes right behind those of the base class. With a `baseChunkCount` of 1, index
// 0 is the controls chunk, 1 is the state, and 2 yields 0 and so `kUnknownChunk`.
Result Nerra_AAX_Wrapper::GetChunkIDFromIndex(int32_t index, int32_t* chunkId) {
    *chunkId = index == baseChunkCount ? kStateChunkId : index == 0 ? kControlsChunkId : 0;
    return *chunkId != 0 ? kSuccess : kUnknownChunk;
}

// Fetches the state as well as its size, and `GetChunk` then copies exactly that. The host
// therefore has to ask for the size first, and again whenever it wants a newer state.
Result Nerra_AAX_Wrapper::GetChunkSize(int32_t chunkId, uint32_t* size) try {
    if (chunkId != kStateChunkId)
        return AAX_CEffectParameters::GetChunkSize(chunkId, size);
    if (!central)
        return kMissingObject;
    // If `getChunk` throws before it sets a pointer, `GetChunk` finds null and reports no data
    // instead of copying from the old address.
    chunkData = nullptr;
    chunkSize = central->getChunk(&chunkData);
    *size = static_cast<uint32_t>(chunkSize);
    return kSuccess;
} catch (...) {
    return kUnexpected;
}

Result Nerra_AAX_Wrapper::GetChunk(int32_t chunkId, AAX_SPlugInChunk* chunk) {
    if (chunkId != kStateChunkId)
        return AAX_CEffectParameters::GetChunk(chunkId, chunk);
    if (chunkSize <= 0 || !chunkData)
        return kNoChunkData;
    chunk->fSize = chunkSize;
    chunk->fVersion = kStateChunkVersion;
    std::strncpy(chunk->fName, kStateChunkName, sizeof(chunk->fName));
    // Relies on the host having made room for the size that `GetChunkSize` reported.
    std::memcpy(chunk->fData, chunkData, static_cast<size_t>(chunkSize));
    return kSuccess;
}

Result Nerra_AAX_Wrapper::SetChunk(int32_t chunkId, const AAX_SPlugInChunk* chunk) try {
    if (chunkId != kStateChunkId)
        return AAX_CEffectParameters::SetChunk(chunkId, chunk);
    // Checked before anything is cleared, so an empty chunk leaves the fetched state usable.
    if (!chunk || chunk->fSize <= 0)
        return kNoChunkData;
    // What was fetched before is no longer the state, and need not even exist any more.
    chunkData = nullptr;
    chunkSize = 0;
    // A chunk that the plug-in refuses has no data for it, as an empty one has none.
    if (central && !central->setChunk(chunk->fData, chunk->fSize))
        return kNoChunkData;
    return kSuccess;
} catch (...) {
    return kUnexpected;
}

/// Hidden parameters change without the host's knowing, so every query reports a change.
Result Nerra_AAX_Wrapper::GetNumberOfChanges(int32_t* count) {
    *count = static_cast<int32_t>(++changeCount);
    return kSuccess;
}

bool Nerra_AAX_Wrapper::getHostProductString(std::span<char> out) {
    AAX_CString name;
    Controller()->GetHostName(&name);
    copyText(out, name.Get());
    return true;
}

bool Nerra_AAX_Wrapper::setLatency(int samples) {
    Controller()->SetSignalLatency(samples);
    return true;
}

bool Nerra_AAX_Wrapper::beginEdit(int hostIndex) {
    if (const char* id = parameterIdAt(hostIndex))
        TouchParameter(id);
    return false;
}

bool Nerra_AAX_Wrapper::endEdit(int hostIndex) {
    if (const char* id = parameterIdAt(hostIndex))
        ReleaseParameter(id);
    return false;
}

void Nerra_AAX_Wrapper::performEdit(int hostIndex, float normalized) {
    if (const char* id = parameterIdAt(hostIndex)) {
        // Setting the value makes the host call `UpdateParameterNormalizedValue`, which ignores it
        // while this mark is set. The scope ends with the call, so later changes by the host are
        // applied again.
        const Nerra::ThreadMark::Scope performing(performingEdit);
        SetParameterNormalizedValue(id, normalized);
    }
}

float Nerra_AAX_Wrapper::getHostTempo() {
    // Stays the answer when there is no transport to ask.
    double tempo = kUnknownTempo;
    if (AAX_ITransport* transport = Transport())
        transport->GetCurrentTempo(&tempo);
    return static_cast<float>(tempo);
}

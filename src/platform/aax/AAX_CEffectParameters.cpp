/*
 * Holds the parameters as positions from 0 to 1 and carries them between host, editor, audio ports
 * and saved state. Changes from the host, the editor and a chunk all meet in `store`, which limits
 * the value and posts it to the ports that follow it. `EffectInit` fills the lists, and the other
 * operations here rely on those lists no longer changing.
 */
#include "platform/aax/AAX_CEffectParameters.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace Aax;

Result AAX_CEffectParameters::Initialize(IController* hostController) try {
    if (!hostController)
        return kMissingObject;
    // A second run would add the parameters and ports again.
    if (controller)
        return kUnexpected;
    // Must precede `EffectInit`, because `RegisterPacket` posts through the controller at once.
    controller = hostController;
    return EffectInit();
} catch (...) {
    return kUnexpected;
}

// Null for an unknown id. Of two parameters with the same id, only the first is found.
Parameter* AAX_CEffectParameters::find(std::string_view id) const {
    const auto found = std::ranges::find(parameters, id, &Parameter::id);
    return found != parameters.end() ? found->get() : nullptr;
}

Result AAX_CEffectParameters::GetNumberOfParameters(int32_t* count) {
    *count = static_cast<int32_t>(parameters.size());
    return kSuccess;
}

Result AAX_CEffectParameters::GetParameterInfo(int32_t index, ParameterInfo* info) {
    if (index < 0 || index >= std::ssize(parameters))
        return kUnknownParameter;
    *info = parameters[index]->GetInfo();
    return kSuccess;
}

Result AAX_CEffectParameters::GetMasterBypassParameter(AAX_IString* id) {
    id->Set(kMasterBypassId);
    return kSuccess;
}

Result AAX_CEffectParameters::GetParameterNormalizedValue(const char* id, double* value) {
    const Parameter* parameter = find(id);
    if (!parameter)
        return kUnknownParameter;
    *value = parameter->normalized;
    return kSuccess;
}

Result AAX_CEffectParameters::GetParameterText(const char* id, double normalized, AAX_IString* text) try {
    const Parameter* parameter = find(id);
    if (!parameter)
        return kUnknownParameter;
    text->Set(parameter->textOf(normalized).c_str());
    return kSuccess;
} catch (...) {
    return kUnexpected;
}

// The value comes from the host, so it is stored without a request that would send it back.
Result AAX_CEffectParameters::UpdateParameterNormalizedValue(const char* id, double value, UpdateSource) {
    return store(id, value);
}

Result AAX_CEffectParameters::SetParameterNormalizedValue(const char* id, double value) {
    const Result result = store(id, value);  // the host's answer may come late, or be taken for an echo
    return result == kSuccess ? controller->RequestValue(id, value) : result;
}

Result AAX_CEffectParameters::store(const char* id, double value) {
    Parameter* parameter = find(id);
    if (!parameter)
        return kUnknownParameter;
    // `std::clamp` would let a NaN through, so a NaN leaves the old position. A value of 1.7
    // becomes 1.0.
    if (!std::isnan(value))
        parameter->normalized = std::clamp(value, 0.0, 1.0);
    for (const Port& port : ports)
        if (port.parameter == parameter)
            post(port);
    return kSuccess;
}

// The parameter must have been added before, or the call does nothing. The first packet gives the
// field its value before a change happens. The port's pointer survives later additions, since the
// list holds the parameters by `unique_ptr`.
void AAX_CEffectParameters::RegisterPacket(const char* id, int32_t field) {
    if (const Parameter* parameter = find(id))
        post(ports.emplace_back(Port{parameter, field}));
}

void AAX_CEffectParameters::post(const Port& port) {
    // Only exactly 0.0 counts as off: 0.01 already posts 1.
    const int32_t packet = port.parameter->normalized != 0.0;
    controller->PostPacket(port.field, &packet, sizeof(packet));
}

Result AAX_CEffectParameters::ResetFieldData(int32_t, void* data, uint32_t size) {
    std::memset(data, 0, size);
    return kSuccess;
}

Result AAX_CEffectParameters::GetNumberOfChunks(int32_t* count) {
    *count = 1;
    return kSuccess;
}

/// For each parameter its id, a NUL, and its position as a double.
std::string AAX_CEffectParameters::saveControls() const {
    std::string data;
    for (const auto& parameter : parameters) {
        if (unsavedIds.contains(parameter->id))
            continue;
        const double value = parameter->normalized;
        // An id of four characters takes 4 + 1 + 8 = 13 bytes. The double is in the machine's own
        // byte order.
        data.append(parameter->id).append(1, '\0').append(reinterpret_cast<const char*>(&value), sizeof(value));
    }
    return data;
}

Result AAX_CEffectParameters::GetChunkSize(int32_t chunkId, uint32_t* size) try {
    if (chunkId != kControlsChunkId)
        return kUnknownChunk;
    *size = static_cast<uint32_t>(saveControls().size());
    return kSuccess;
} catch (...) {
    return kUnexpected;
}

Result AAX_CEffectParameters::GetChunk(int32_t chunkId, AAX_SPlugInChunk* chunk) try {
    if (chunkId != kControlsChunkId)
        return kUnknownChunk;
    const std::string data = saveControls();
    chunk->fSize = static_cast<int32_t>(data.size());
    chunk->fVersion = 1;
    // Also fills the rest of the name with zeros.
    std::strncpy(chunk->fName, "Controls", sizeof(chunk->fName));
    std::memcpy(chunk->fData, data.data(), data.size());
    return kSuccess;
} catch (...) {
    return kUnexpected;
}

// Restores by id, so the order of entries is free, and parameters that the chunk lacks keep their
// values. Entries ahead of a malformed one have already been applied when the error is returned.
Result AAX_CEffectParameters::SetChunk(int32_t chunkId, const AAX_SPlugInChunk* chunk) {
    if (chunkId != kControlsChunkId)
        return kUnknownChunk;
    if (chunk->fSize < 0)
        return kNoChunkData;
    for (std::string_view rest(chunk->fData, chunk->fSize); !rest.empty();) {
        double value = 0.0;
        const size_t idLength = rest.find('\0');
        // The difference counts the NUL too, so it must be at least 9. With a four-character id,
        // 13 bytes pass (13 - 4 = 9) and 12 do not.
        if (idLength == rest.npos || rest.size() - idLength <= sizeof(value))
            return kNoChunkData;
        // Copied, because the double may lie unaligned after the id.
        std::memcpy(&value, &rest[idLength + 1], sizeof(value));
        // The NUL found above ends the id. The result is ignored, so an unknown id is skipped.
        SetParameterNormalizedValue(rest.data(), value);
        rest.remove_prefix(idLength + 1 + sizeof(value));
    }
    return kSuccess;
}

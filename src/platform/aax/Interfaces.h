#pragma once

#include "platform/aax/Records.h"

// What a host and a running instance see of each other. No exception crosses these interfaces, and nothing is
// deleted through them. Pointer arguments are never null unless an operation says so.

/// A text that the other side fills in.
struct AAX_IString {
    virtual void Set(const char* text) = 0;
};

/// [any] What the host does not know, it leaves unwritten.
struct AAX_ITransport {
    virtual Aax::Result GetCurrentTempo(double* beatsPerMinute) = 0;
    virtual Aax::Result GetCurrentMeter(int32_t* numerator, int32_t* denominator) = 0;
    virtual Aax::Result IsTransportPlaying(bool* playing) = 0;
    virtual Aax::Result GetCurrentNativeSampleLocation(int64_t* frames) = 0;
};

namespace Aax {

struct MidiBuffer {
    const AAX_CMidiPacket* packets;
    uint32_t count;
};

/// [audio] Either answer may be null.
struct IMidiNode {
    virtual const MidiBuffer* GetNodeBuffer() = 0;
    virtual AAX_ITransport* GetTransport() = 0;
};

/// [gui] The host's window for an editor.
struct IViewContainer {
    virtual ContainerType GetType() = 0;
    virtual void* GetNativePointer() = 0;
    virtual Result SetViewSize(const AAX_Point* size) = 0;
};

struct IEffectParameters;

/// The host's side of one instance, which it outlives.
struct IController {
    /// [main]
    virtual Result GetHostName(AAX_IString* name) = 0;
    virtual Result GetSampleRate(float* rate) = 0;
    virtual Result SetSignalLatency(int32_t frames) = 0;
    /// [main] Either may be null.
    virtual AAX_ITransport* GetTransport() = 0;
    virtual IEffectParameters* GetEffectParameters() = 0;

    /// [gui] A gesture. The host answers a request with `UpdateParameterNormalizedValue`, at once or later.
    virtual Result Touch(const char* parameterId) = 0;
    virtual Result RequestValue(const char* parameterId, double normalized) = 0;
    virtual Result Untouch(const char* parameterId) = 0;

    /// [any] Data for a port of the context record.
    virtual Result PostPacket(int32_t field, const void* data, uint32_t size) = 0;
};

/// An object of the plug-in's. Its creation procedure hands the host the first reference.
struct IObject {
    /// [any]
    virtual void AddRef() = 0;
    virtual void Release() = 0;
    /// [main] Once, before anything else.
    virtual Result Initialize(IController* controller) = 0;
};

/// [main] An instance's parameters and state.
struct IEffectParameters : IObject {
    virtual Result GetNumberOfParameters(int32_t* count) = 0;
    virtual Result GetParameterInfo(int32_t index, ParameterInfo* info) = 0;
    virtual Result GetMasterBypassParameter(AAX_IString* id) = 0;
    virtual Result GetParameterNormalizedValue(const char* id, double* value) = 0;
    virtual Result GetParameterText(const char* id, double normalized, AAX_IString* text) = 0;
    /// [any]
    virtual Result UpdateParameterNormalizedValue(const char* id, double value, UpdateSource source) = 0;

    /// Gives a private field of the context record its first contents.
    virtual Result ResetFieldData(int32_t field, void* data, uint32_t size) = 0;

    virtual Result GetNumberOfChunks(int32_t* count) = 0;
    virtual Result GetChunkIDFromIndex(int32_t index, int32_t* chunkId) = 0;
    /// Comes before every `GetChunk`, which needs room for so many bytes of data.
    virtual Result GetChunkSize(int32_t chunkId, uint32_t* size) = 0;
    virtual Result GetChunk(int32_t chunkId, AAX_SPlugInChunk* chunk) = 0;
    virtual Result SetChunk(int32_t chunkId, const AAX_SPlugInChunk* chunk) = 0;
    /// The host saves the state again when this number has moved.
    virtual Result GetNumberOfChanges(int32_t* count) = 0;
};

/// [gui] An instance's editor.
struct IEffectGui : IObject {
    /// Null takes the container away.
    virtual Result SetViewContainer(IViewContainer* container) = 0;
    virtual Result GetViewSize(AAX_Point* size) = 0;
    virtual Result Draw(AAX_Rect* area) = 0;
    virtual Result TimerWakeup() = 0;
};

}  // namespace Aax

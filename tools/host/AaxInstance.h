#pragma once

#include "host/AaxCollection.h"
#include "host/Plugin.h"
#include "platform/aax/Object.h"

#include <functional>

namespace Host {

/// One instance of a described AAX effect, with the host's side of it. Its layout and its rate are fixed for life.
/// Calls that the plug-in refuses throw std::runtime_error.
class AaxInstance final : Aax::IController, Aax::IMidiNode, AAX_ITransport, Aax::IViewContainer {
public:
    static constexpr int32_t kStateChunkId = 'jSON';

    /// The effect, the component and the transport outlive the instance.
    AaxInstance(const AaxEffect& effect, const AaxComponent& component, double rate, const Transport& hostTransport);
    AaxInstance(const AaxInstance&) = delete;
    AaxInstance& operator=(const AaxInstance&) = delete;

    Aax::IEffectParameters& parameters() { return *parametersSide; }
    int latency() const { return reportedLatency; }
    /// The first four bytes of a port or of private data.
    int32_t fieldValue(int32_t field) const;

    /// Sets the context record for a block. The side-chain is mono: it is the block's left one, if it has any. Mono
    /// stems use the left channels too.
    void* prepareRecord(const Block& block);
    void process(const Block& block);

    /// A whole chunk, with its head.
    Bytes chunk(int32_t chunkId);
    /// Gives the data a head.
    Aax::Result setChunk(int32_t chunkId, Core::ByteSpan data);
    static Core::ByteSpan dataOf(const Bytes& chunk);

    /// Gives up the parameters while the editor lives on. Nothing but `gui` and `showEditorIn` may follow.
    void releaseParameters() { parametersSide.reset(); }

    /// Made at the first call.
    Aax::IEffectGui& gui();
    /// A window, or null to take it away.
    void showEditorIn(void* window, Aax::ContainerType type = Aax::ContainerType::Win32Window);

    /// Hears of the gestures that the plug-in reports. Its requests are echoed to it at once.
    std::function<void(Edit::Kind, const char* id, double value)> onEdit = [](Edit::Kind, const char*, double) {};
    /// For every block, if the component has a MIDI input.
    std::vector<AAX_CMidiPacket> midi;
    /// Each size that the editor has asked for.
    std::vector<Size> viewSizes;

private:
    void* addressOf(int32_t field, const AaxField& what);

    Aax::Result GetHostName(AAX_IString* name) override;
    Aax::Result GetSampleRate(float* rate) override;
    Aax::Result SetSignalLatency(int32_t frames) override;
    AAX_ITransport* GetTransport() override { return this; }
    Aax::IEffectParameters* GetEffectParameters() override { return parametersSide.get(); }
    Aax::Result Touch(const char* id) override;
    Aax::Result RequestValue(const char* id, double value) override;
    Aax::Result Untouch(const char* id) override;
    Aax::Result PostPacket(int32_t field, const void* data, uint32_t size) override;
    const Aax::MidiBuffer* GetNodeBuffer() override;
    Aax::Result GetCurrentTempo(double* beatsPerMinute) override;
    Aax::Result GetCurrentMeter(int32_t* numerator, int32_t* denominator) override;
    Aax::Result IsTransportPlaying(bool* playing) override;
    Aax::Result GetCurrentNativeSampleLocation(int64_t* frames) override;
    Aax::ContainerType GetType() override { return containerType; }
    void* GetNativePointer() override { return containerWindow; }
    Aax::Result SetViewSize(const AAX_Point* size) override;

    const AaxEffect& described;
    const AaxComponent& layout;
    const Transport& transport;
    int reportedLatency = 0;
    Aax::ContainerType containerType{};
    void* containerWindow = nullptr;

    // The context record, and what it points to
    std::vector<void*> record;
    std::map<int32_t, Bytes> fieldData;
    std::array<const float*, 3> inputs{};
    std::array<float*, 2> outputs{};
    int32_t sideChainIndex = 0;
    int32_t frameCount = 0;
    float sampleRate;
    Aax::MidiBuffer midiBuffer{};

    Aax::Ref<Aax::IEffectParameters> parametersSide;
    Aax::Ref<Aax::IEffectGui> guiSide;
};

/// Throws std::runtime_error unless the call succeeded.
void requireAax(Aax::Result result, const char* call);

}  // namespace Host

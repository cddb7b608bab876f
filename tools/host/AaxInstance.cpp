/*
 * Runs one instance of an effect and answers what the plug-in asks of its host. The constructor
 * builds a context record of pointers, one for each field, and initialises the parameter side with
 * this object as its controller. For each block, prepareRecord changes only the values behind
 * those pointers, and process hands the record to the layout's procedure. State travels as chunks,
 * a head followed by data, and the editor is made on demand with this object as its container.
 */
#include "host/AaxInstance.h"

#include <cstring>
#include <stdexcept>

namespace Host {

using namespace Aax;

namespace {

// The data begins at fData, inside the structure, so sizeof(AAX_SPlugInChunk) would be too large
// an offset.
constexpr size_t kChunkHeadSize = offsetof(AAX_SPlugInChunk, fData);

// An effect that registered no such creator makes `at` throw std::out_of_range; a creator that
// returns null ends in requireAax.
template <class Interface>
Ref<Interface> create(const AaxEffect& effect, Creator what) {
    Ref<Interface> object(static_cast<Interface*>(effect.creators.at(what)()));
    requireAax(object ? kSuccess : kMissingObject, "the creation procedure");
    return object;
}

AAX_SPlugInChunk* headOf(Bytes& chunk) {
    return reinterpret_cast<AAX_SPlugInChunk*>(chunk.data());
}

// The type comes from `out` alone, and the value is converted to it.
template <class Value>
Result answer(Value* out, std::type_identity_t<Value> value) {
    *out = value;
    return kSuccess;
}

}  // namespace

void requireAax(Result result, const char* call) {
    if (result != kSuccess)
        throw std::runtime_error(std::string(call) + " answered " + std::to_string(result));
}

// The record is filled before Initialize, so a plug-in that calls back from there, say with
// PostPacket, finds its buffers in place. Private data is reset only after Initialize, by the
// plug-in itself. Fields must be numbered from 0 without gaps, as the record has just as many
// entries as there are fields: with three fields, number 3 makes `at` throw.
AaxInstance::AaxInstance(const AaxEffect& effect, const AaxComponent& component, double rate,
                         const Transport& hostTransport)
    : described(effect), layout(component), transport(hostTransport), record(component.fields.size()),
      sampleRate(static_cast<float>(rate)),
      parametersSide(create<IEffectParameters>(effect, Creator::EffectParameters)) {
    for (const auto& [field, what] : layout.fields)
        record.at(field) = addressOf(field, what);
    requireAax(parametersSide->Initialize(this), "Initialize");
    for (const auto& [field, what] : layout.fields)
        if (what.kind == AaxField::Kind::Private)
            requireAax(parametersSide->ResetFieldData(field, record[field], what.size), "ResetFieldData");
}

// The addresses stay good for the life of the instance: they are those of members, or of buffers
// in map nodes, which do not move when other fields are added.
void* AaxInstance::addressOf(int32_t field, const AaxField& what) {
    using enum AaxField::Kind;
    switch (what.kind) {
    case AudioIn:
        return inputs.data();
    case AudioOut:
        return outputs.data();
    case Frames:
        return &frameCount;
    case SampleRate:
        return &sampleRate;
    case SideChain:
        return &sideChainIndex;
    case MidiInput:
    case Transport:
        return static_cast<IMidiNode*>(this);
    case Port:
    case Private:
        break;
    }
    // A conspicuous filling shows which bytes the plug-in has left alone: an untouched field reads
    // as 0xEEEEEEEE, or -286331154, in fieldValue.
    constexpr uint8_t kNotYetWritten = 0xEE;
    return (fieldData[field] = Bytes(what.size, kNotYetWritten)).data();
}

int32_t AaxInstance::fieldValue(int32_t field) const {
    return Core::ByteReader(fieldData.at(field)).read<int32_t>();
}

void* AaxInstance::prepareRecord(const Block& block) {
    const bool stereoIn = layout.properties.at(Property::InputStem) == AAX_eStemFormat_Stereo;
    const bool stereoOut = layout.properties.at(Property::OutputStem) == AAX_eStemFormat_Stereo;
    inputs = {block.input[0], stereoIn ? block.input[1] : nullptr, nullptr};
    outputs = {block.output[0], stereoOut ? block.output[1] : nullptr};
    // The side-chain follows the main channels, and 0 means none, since channel 0 is always the
    // main input. With a side-chain S, stereo gives {left, right, S} and index 2, mono gives
    // {left, S, null} and index 1.
    sideChainIndex = !block.sideChain[0] ? 0 : stereoIn ? 2 : 1;
    if (sideChainIndex != 0)
        inputs[sideChainIndex] = block.sideChain[0];
    frameCount = block.frames;
    return record.data();
}

void AaxInstance::process(const Block& block) {
    // The procedure takes a range of records, one for each instance to process; here the range
    // holds one.
    void* const records[] = {prepareRecord(block)};
    layout.process(std::begin(records), std::end(records));
}

Bytes AaxInstance::chunk(int32_t chunkId) {
    uint32_t size = 0;
    requireAax(parametersSide->GetChunkSize(chunkId, &size), "GetChunkSize");
    // The buffer has room for the whole structure and the data, which is more than the chunk
    // needs. It is cut below to the head and the fSize bytes that the plug-in reports.
    Bytes whole(sizeof(AAX_SPlugInChunk) + size);
    requireAax(parametersSide->GetChunk(chunkId, headOf(whole)), "GetChunk");
    whole.resize(kChunkHeadSize + static_cast<size_t>(headOf(whole)->fSize));
    return whole;
}

Result AaxInstance::setChunk(int32_t chunkId, Core::ByteSpan data) {
    // The head goes in first: assigning the structure also overwrites fData, where the data
    // begins. The plug-in's answer is returned, not thrown.
    Bytes whole(sizeof(AAX_SPlugInChunk) + data.size());
    *headOf(whole) = {.fSize = static_cast<int32_t>(data.size()), .fVersion = 1};
    std::ranges::copy(data, whole.begin() + kChunkHeadSize);
    return parametersSide->SetChunk(chunkId, headOf(whole));
}

// The span points into the chunk and must not outlive it.
Core::ByteSpan AaxInstance::dataOf(const Bytes& chunk) {
    return Core::ByteSpan(chunk).subspan(kChunkHeadSize);
}

IEffectGui& AaxInstance::gui() {
    if (!guiSide) {
        guiSide = create<IEffectGui>(described, Creator::EffectGui);
        requireAax(guiSide->Initialize(this), "Initialize");
    }
    return *guiSide;
}

void AaxInstance::showEditorIn(void* window, ContainerType type) {
    // Window and type are stored before the call, because the plug-in fetches them through
    // GetNativePointer and GetType.
    containerWindow = window;
    containerType = type;
    requireAax(gui().SetViewContainer(window ? this : nullptr), "SetViewContainer");
}

Result AaxInstance::GetHostName(AAX_IString* name) {
    name->Set("YOX test host");
    return kSuccess;
}

Result AaxInstance::GetSampleRate(float* rate) {
    return answer(rate, sampleRate);
}

Result AaxInstance::SetSignalLatency(int32_t frames) {
    return answer(&reportedLatency, frames);
}

Result AaxInstance::Touch(const char* id) {
    onEdit(Edit::Kind::Begin, id, 0.0);
    return kSuccess;
}

Result AaxInstance::RequestValue(const char* id, double value) {
    onEdit(Edit::Kind::Perform, id, value);
    // The caller gets the plug-in's own answer to the echoed value.
    return parametersSide->UpdateParameterNormalizedValue(id, value, UpdateSource::Unspecified);
}

Result AaxInstance::Untouch(const char* id) {
    onEdit(Edit::Kind::End, id, 0.0);
    return kSuccess;
}

Result AaxInstance::PostPacket(int32_t field, const void* data, uint32_t size) {
    const auto port = fieldData.find(field);
    // A packet must fill its port exactly: 8 bytes for a port of 4 are refused, and the port keeps
    // its old content.
    if (port == fieldData.end() || port->second.size() != size)
        return kMissingObject;
    std::memcpy(port->second.data(), data, size);
    return kSuccess;
}

const MidiBuffer* AaxInstance::GetNodeBuffer() {
    // Rebuilt at each call, since `midi` may have grown and moved its storage.
    midiBuffer = {midi.data(), static_cast<uint32_t>(midi.size())};
    return &midiBuffer;
}

Result AaxInstance::GetCurrentTempo(double* beatsPerMinute) {
    return answer(beatsPerMinute, transport.tempo);
}

Result AaxInstance::GetCurrentMeter(int32_t* numerator, int32_t* denominator) {
    // The meter is always 4/4: the inner assignment sets the denominator and passes the same 4 on
    // as the numerator.
    return answer(numerator, *denominator = 4);
}

Result AaxInstance::IsTransportPlaying(bool* playing) {
    return answer(playing, transport.playing);
}

Result AaxInstance::GetCurrentNativeSampleLocation(int64_t* frames) {
    return answer(frames, transport.position);
}

Result AaxInstance::SetViewSize(const AAX_Point* size) {
    viewSizes.push_back({static_cast<int>(size->horz), static_cast<int>(size->vert)});
    return kSuccess;
}

}  // namespace Host

/*
 * Rebuilds MIDI messages from what a VST 3 host delivers. fromTag splits a proxy parameter's tag
 * into channel and controller, and the proxy's toMidi turns its value into a message; note and
 * data events go through the free toMidi. Notes, controllers and pitch bend share channelMessage,
 * which cuts channel and data to their MIDI bits.
 */
#include "hosts/vst3/MidiConversion.h"

#include <algorithm>

using namespace Vst3;

namespace Nerra {
namespace {

// Keeps the low seven bits instead of clamping, so 128 becomes 0; pitch bend relies on this to
// drop its upper half.
uint8_t dataByte(int value) {
    return static_cast<uint8_t>(value & 0x7F);
}

MidiEvent channelMessage(int32_t sampleOffset, MidiEvent::Type status, int channel, int data1, int data2) {
    const auto lowBits = static_cast<uint8_t>(channel & 0x0F);
    return {.sampleOffset = sampleOffset,
            .raw = {static_cast<uint8_t>(status + lowBits), dataByte(data1), dataByte(data2)},
            .channel = lowBits};
}

MidiEvent noteMessage(int32_t sampleOffset, MidiEvent::Type type, int channel, int pitch, float velocity) {
    // The raw byte is truncated: a velocity of 0.5 is sent as 63, while the velocity field keeps
    // 0.5.
    MidiEvent message = channelMessage(sampleOffset, type, channel, pitch, static_cast<int>(velocity * 127.0f));
    message.note = pitch;
    message.type = type;
    message.velocity = velocity;
    return message;
}

MidiEvent dataMessage(int32_t sampleOffset, const DataEvent& data) {
    MidiEvent message{.sampleOffset = sampleOffset};
    if (data.bytes)
        std::copy_n(data.bytes, std::min<size_t>(data.size, message.raw.size()), message.raw.begin());
    message.type = static_cast<MidiEvent::Type>(message.raw[0] & 0xF0);
    return message;
}

}  // namespace

std::optional<MidiProxy> MidiProxy::fromTag(ParamId tag) {
    if (tag < kFirstTag || tag >= kFirstTag + kCount)
        return std::nullopt;
    // Tags run through one channel's controllers before the next channel's, as tag() lays them
    // out: an offset of kCountCtrlNumber + 7 is channel 1, controller 7.
    const auto index = static_cast<int>(tag - kFirstTag);
    return MidiProxy{index / kCountCtrlNumber, index % kCountCtrlNumber};
}

MidiEvent MidiProxy::toMidi(double value, int32_t sampleOffset) const {
    if (controller == kAfterTouch)  // the framework has no use for channel pressure: an event that says nothing
        return {.sampleOffset = sampleOffset, .channel = static_cast<uint8_t>(channel)};
    if (controller == kPitchBend) {
        // Fourteen bits, low seven first: 0.5 gives 8191, sent as 127 and 63.
        const auto bend = static_cast<int>(value * 16383.0);
        return channelMessage(sampleOffset, MidiEvent::kPitchBend, channel, bend, bend >> 7);
    }
    return channelMessage(sampleOffset, MidiEvent::kController, channel, controller, static_cast<int>(value * 127.0));
}

std::optional<MidiEvent> toMidi(const Event& event) {
    switch (event.type) {
    case kNoteOnEvent:
        return noteMessage(event.sampleOffset, MidiEvent::kNoteOn, event.noteOn.channel, event.noteOn.pitch,
                           event.noteOn.velocity);
    case kNoteOffEvent:
        // A note-off carries zero velocity, whatever the host sent.
        return noteMessage(event.sampleOffset, MidiEvent::kNoteOff, event.noteOff.channel, event.noteOff.pitch, 0.0f);
    case kDataEvent:
        return dataMessage(event.sampleOffset, event.data);
    default:
        return std::nullopt;
    }
}

}  // namespace Nerra

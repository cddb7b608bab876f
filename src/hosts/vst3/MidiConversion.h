#pragma once

#include "framework/MidiEvent.h"
#include "platform/vst3/Records.h"

#include <optional>

/// VST 3 has no controller messages. An instrument gets them through one proxy parameter for each channel and
/// controller, and its notes as events; both become MIDI again here.
namespace Nerra {

struct MidiProxy {
    static constexpr int kChannelCount = 16;
    static constexpr int kCount = kChannelCount * Vst3::kCountCtrlNumber;
    static constexpr Vst3::ParamId kFirstTag = 'C000';

    /// Nothing for the tag of another parameter.
    static std::optional<MidiProxy> fromTag(Vst3::ParamId tag);

    bool exists() const {
        return channel >= 0 && channel < kChannelCount && controller >= 0 && controller < Vst3::kCountCtrlNumber;
    }

    Vst3::ParamId tag() const {
        return kFirstTag + static_cast<Vst3::ParamId>(channel * Vst3::kCountCtrlNumber + controller);
    }

    /// `value` is from 0 to 1.
    MidiEvent toMidi(double value, int32_t sampleOffset) const;

    int channel;
    int controller;
};

/// Nothing for the kinds of event that MIDI lacks.
std::optional<MidiEvent> toMidi(const Vst3::Event& event);

}  // namespace Nerra

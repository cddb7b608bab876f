#include "framework/MidiEvent.h"

#include <cstdlib>

namespace {

constexpr uint8_t kAllSoundOffController = 120;
constexpr uint8_t kAllNotesOffController = 123;

float pitchBendOf(int8_t low, int8_t high) {
    const int bend = low + high * 128 - 8192;
    if (std::abs(bend) < 2)
        return 0.0f;
    // Upwards the full bend is reached a little early, for wheels that never send their last values.
    return static_cast<float>(bend) / (bend > 0 ? 8152.0f : 8192.0f);
}

}  // namespace

void MidiEvent::decode() {
    const int number = raw[1] & 0x7F;
    const float amount = static_cast<float>(raw[2] & 0x7F) / 127.0f;
    channel = raw[0] & 0x0F;

    switch (const int status = raw[0] & 0xF0) {
    case kNoteOn:
    case kNoteOff:
        type = static_cast<Type>(status);
        note = number;
        velocity = amount;
        break;
    case kController:
        type = kController;
        controller = number;
        value = amount;
        break;
    case kPitchBend:
        type = kPitchBend;
        value = pitchBendOf(static_cast<int8_t>(raw[1]), static_cast<int8_t>(raw[2]));
        break;
    }

    if (type == kNoteOn && velocity == 0.0f) {
        type = kNoteOff;
        raw[0] = kNoteOff;
    } else if (type == kController && raw[1] == kAllNotesOffController) {
        type = kAllNotesOff;
    } else if (type == kController && raw[1] == kAllSoundOffController) {
        type = kAllSoundOff;
    }
}

#pragma once

#include <array>
#include <cstdint>

/// A host wrapper fills in the offset and the raw bytes; `decode` works out the rest.
struct MidiEvent {
    enum Type : int32_t {
        kUnknown = 0,
        kNoteOff = 0x80,
        kNoteOn = 0x90,
        kController = 0xB0,
        kPitchBend = 0xE0,
        kAllNotesOff = 0xFF01,
        kAllSoundOff = 0xFF02,
    };

    /// With a status byte that it does not know, the type stays as the wrapper left it.
    void decode();

    int32_t sampleOffset = 0;
    std::array<uint8_t, 4> raw{};  ///< status, data 1, data 2, spare
    int32_t note = 0;
    Type type = kUnknown;
    float velocity = 0.0f;  ///< 0..1
    float value = 0.0f;     ///< a controller's 0..1, or pitch bend from -1 to a little over 1
    int32_t controller = 0;
    uint8_t channel = 0;
};

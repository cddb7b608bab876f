/*
 * Turns a note code and a tempo into milliseconds, samples or a printable name, all through one
 * table indexed by the code's distance from the longest note.
 */
#include "dsp/NoteLength.h"

#include "dsp/CMonoDelayBase.h"

namespace {

struct Note {
    const char* name;
    float wholeNotes;
};

constexpr Note kNotes[] = {
    {"4/1", 4.0f},       {"2/1", 2.0f},         {"1/1", 1.0f},         {"1/2", 1.0f / 2},
    {"1/4", 1.0f / 4},   {"1/8", 1.0f / 8},     {"1/16", 1.0f / 16},   {"1/32", 1.0f / 32},
    {"1/64", 1.0f / 64}, {"1/128", 1.0f / 128}, {"1/256", 1.0f / 256},
};

Note noteFor(int code) {
    return code >= kLongestNote && code <= kShortestNote ? kNotes[code - kLongestNote] : Note{"", 1.0f};
}

}  // namespace

float noteLengthToMs(float bpm, int code) {
    // The zero test avoids a division by zero. At 120 bpm a whole note is 60 / 120 * 4000 = 2000
    // ms, so `kNote1_4` gives 500 ms.
    return bpm == 0.0f ? 0.0f : 60.0f / bpm * 4000.0f * noteFor(code).wholeNotes;
}

int noteLengthSamples(float bpm, int code, float sampleRate) {
    return DSP::DELAY::millisecondsToSamples(noteLengthToMs(bpm, code), sampleRate);
}

const char* noteLengthName(int code) {
    return noteFor(code).name;
}

/*
 * Maps the rate knob onto a table of note lengths and measures a row's cycle in frames. A division
 * is a row index, which divisionOfRate clamps to 0..23; the other two functions index the table
 * with it directly and rely on that range.
 */
#include "effects/modulation/SyncDivisions.h"

#include "dsp/FastMath.h"
#include "dsp/NoteLength.h"

#include <algorithm>

namespace {

// A cycle is the note times the factor, so 3/1 can be three whole notes.
struct Division {
    const char* name;
    NoteLength note;
    float factor;
};

constexpr float kTriplet = 2.0f / 3.0f;
constexpr float kDotted = 1.5f;

// clang-format off
constexpr Division kDivisions[] = {
    {"4/1",  kNote4_1, 1},            {"3/1",   kNote1_1,  3},
    {"2/1",  kNote1_1, 2},            {"1/1",   kNote1_1,  1},
    {"1/2",  kNote1_2, 1},            {"1/4",   kNote1_4,  1},
    {"1/8",  kNote1_8, 1},            {"1/16",  kNote1_16, 1},
    {"4/1T", kNote4_1, kTriplet},     {"3/1T",  kNote1_1,  3 * kTriplet},
    {"2/1T", kNote1_1, 2 * kTriplet}, {"1/1T",  kNote1_1,  kTriplet},
    {"1/2T", kNote1_2, kTriplet},     {"1/4T",  kNote1_4,  kTriplet},
    {"1/8T", kNote1_8, kTriplet},     {"1/16T", kNote1_16, kTriplet},
    {"4/1D", kNote4_1, kDotted},      {"3/1D",  kNote1_1,  3 * kDotted},
    {"2/1D", kNote1_1, 2 * kDotted},  {"1/1D",  kNote1_1,  kDotted},
    {"1/2D", kNote1_2, kDotted},      {"1/4D",  kNote1_4,  kDotted},
    {"1/8D", kNote1_8, kDotted},      {"1/16D", kNote1_16, kDotted},
};
// clang-format on

constexpr int kLastDivision = std::size(kDivisions) - 1;

}  // namespace

int divisionOfRate(float hertz) {
    // The curve spends half the rows below about 2 Hz: 2 Hz gives 0.51, or 11.73 of 23, and 100 Hz
    // gives 1.
    const float share = hertz / 100.0f;
    const float position = share * 51.0f / (share * 50.0f + 1.0f);
    return std::clamp(fastmath::toInt(position * kLastDivision), 0, kLastDivision);
}

const char* divisionName(int division) {
    return kDivisions[division].name;
}

int divisionFrames(int division, float bpm, float sampleRate) {
    const Division& row = kDivisions[division];
    // For 1/4D at 120 bpm and 44100 Hz this is 22050 * 1.5 = 33075.
    return fastmath::toInt(static_cast<float>(noteLengthSamples(bpm, row.note, sampleRate)) * row.factor);
}

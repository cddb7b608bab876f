/*
 * Turns a parameter value into a sync code, and a code into samples, a rate or a name. Both timing
 * functions build on plainNoteMs; syncCodeRateHz first splits off the tens digit and applies it as
 * a factor.
 */
#include "effects/modulation/SyncRateTable.h"

#include "CORE/Format.h"
#include "dsp/CMonoDelayBase.h"
#include "dsp/FastMath.h"
#include "dsp/NoteLength.h"
#include "framework/ParameterText.h"

#include <algorithm>

namespace {

constexpr int kNoteCount = syncBaseNames.size();

float plainNoteMs(float bpm, int code) {
    // Each code doubles the note: 0 is 1/16, 4 a whole note and 9 is 32. A code outside 0..9
    // counts as a whole note.
    const float wholeNotes = code >= 0 && code < kNoteCount ? static_cast<float>(1 << code) / 16.0f : 1.0f;
    return noteLengthToMs(bpm, kNote1_1) * wholeNotes;
}

}  // namespace

int toSyncCode(float value) {
    // The small addition lifts a value such as 28.999 over the whole number it stands for.
    return std::clamp(fastmath::toInt(value + 0.01), 0, kSyncCodeCount - 1);
}

int syncNoteSamples(float bpm, int code, float sampleRate) {
    return std::max(1, DSP::DELAY::millisecondsToSamples(plainNoteMs(bpm, code), sampleRate));
}

float syncCodeRateHz(int code, float bpm, float sampleRate) {
    const int group = code / kNoteCount;
    // Code 12 is a dotted 1/4: at 120 bpm 500 ms * 1.5 = 750 ms.
    const float ms = plainNoteMs(bpm, code % kNoteCount) * (group == 1 ? 1.5f : group == 2 ? 2.0f / 3.0f : 1.0f);
    // Not an int: 32 bars at a slow tempo and a high rate don't fit.
    const double samples = fastmath::trunc(ms * sampleRate * 0.001);
    return samples >= 1.0 ? sampleRate / static_cast<float>(samples) : 0.0f;
}

void formatSyncRateName(float value, std::span<char> text, bool /*withUnit*/) {
    Core::formatTo(text, "%s", syncRateNames[toSyncCode(value)].data());
}

void formatOneDecimal(float value, std::span<char> text, bool /*withUnit*/) {
    Core::formatTo(text, "%.1f", unsignedZero(value, 1));
}

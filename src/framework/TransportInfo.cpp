/*
 * Moves the transport along inside a block and turns tempo and position into distances in frames.
 */
#include "framework/TransportInfo.h"

#include "dsp/FastMath.h"

#include <algorithm>
#include <array>

void TransportInfo::advance(int frames, double sampleRate) {
    samplePosition += frames;
    samplesToNextBeat -= frames;
    // At 120 quarter notes a minute and 48000 Hz, 24000 frames add 1.
    ppqPosition += frames * double{tempo} / (60.0 * sampleRate);
}

bool isUsableTempo(float bpm) {
    return bpm > 0.0f && std::isfinite(bpm);
}

int32_t samplesToNextBeat(double tempo, double ppqPosition, double sampleRate) {
    constexpr double kSlowestTempo = 10.0;
    const double beat = fastmath::trunc(60.0 / std::max(kSlowestTempo, tempo) * sampleRate);
    const double position = ppqPosition * beat;
    // The negated test refuses NaN as well, and its bounds keep the casts below in range and the
    // divisor above zero.
    if (!(beat >= 1.0 && beat < 0x1p30 && std::fabs(position) < 0x1p62))
        return 0;
    const auto wholeBeat = static_cast<int64_t>(beat);
    return static_cast<int32_t>(wholeBeat - static_cast<int64_t>(position) % wholeBeat);
}

int32_t samplesToNextGridPoint(double samplePosition, double tempo, double sampleRate, uint32_t grid) {
    constexpr std::array kQuarterNotes{4.0, 2.0, 1.0, 0.5, 0.25, 0.125};
    const double period = 60.0 / tempo * sampleRate * (grid < kQuarterNotes.size() ? kQuarterNotes[grid] : 1.0);
    const double periods = samplePosition / period;
    const double phase = periods - fastmath::floor(periods);
    // At 120 and 48000 Hz, grid 3 has a period of 12000 frames; position 15000 has phase 0.25,
    // which leaves 9000.
    return phase > 0.0 ? std::max(0, fastmath::toInt((1.0 - phase) * period)) : 0;
}

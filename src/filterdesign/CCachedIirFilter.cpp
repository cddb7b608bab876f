/*
 * Designs the two halves of a crossover and filters with them, keeping finished designs in a table
 * indexed by frequency. Setters end in `redesign`, which copies a stored design or makes and
 * stores a new one. The processing methods then run `first` and `second` in series, and form an
 * upper band or a complement by subtracting the result from the all-pass.
 */
#include "filterdesign/CCachedIirFilter.h"

#include <algorithm>

namespace FilterDesign {
namespace {

constexpr double kLowestHertz = 10.0;
constexpr double kHighestHertz = 22000.0;
constexpr int kSlotCount = 2756;

// The curve 21u / (20u + 1) runs from 0 to 1 but spends about half the slots below 1000 Hz, which
// lands in slot 1376 of 2756. The limit of 22000 Hz gives 2755, the last slot; 22050 would be one
// past the end.
int slotOf(double hertz) {
    const auto u = static_cast<float>(hertz / 22050.0);
    return static_cast<int>(21.0f * u / (20.0f * u + 1.0f) * kSlotCount);
}

/// Direct form I with the feedback summed first, and every section's output rounded to `Sample`.
template <class Sample>
Sample run(CBiquadCascade& cascade, Sample x) {
    auto state = cascade.states().begin();
    for (const Section& s : cascade.sections()) {
        const auto y =
            static_cast<Sample>(x * s.b0 - s.a1 * state->y1 - s.a2 * state->y2 + s.b1 * state->x1 + s.b2 * state->x2);
        (state++)->push(x, y);
        x = y;
    }
    return x;
}

float runInSeries(CBiquadCascade& front, CBiquadCascade& back, float sample) {
    return static_cast<float>(run(back, run(front, sample + kDenormalGuard) + kDenormalGuard));
}

}  // namespace

CCachedIirFilter::CCachedIirFilter(int order, Band band)
    : CrossoverCascades(order, kMaxOrder), band(band), cache(kSlotCount) {
    design.setOrder(maxOrder);
    design.setKind(band == Band::UpperHighpass ? CIirDesign::Kind::Highpass : CIirDesign::Kind::Lowpass);
    redesign();
}

void CCachedIirFilter::setSampleRate(double rate) {
    if (takeSampleRate(rate)) {
        // Stored sections hold for one rate only, so they must go before `redesign` looks for one.
        std::ranges::fill(cache, std::nullopt);
        redesign();
    }
}

void CCachedIirFilter::setFrequency(double hertz) {
    // A NaN would pass through the clamp and has no valid conversion to a slot index.
    if (std::isnan(hertz))
        return;
    frequency = std::clamp(std::floor(hertz), kLowestHertz, kHighestHertz);
    redesign();
}

void CCachedIirFilter::redesign() {
    Slot& slot = cache[slotOf(frequency)];
    if (slot) {
        // A hit leaves `design` alone, so its frequency can lag behind `frequency`.
        std::copy_n(slot->begin(), first.sections().size(), first.sections().begin());
        shareCoefficients();
    } else {
        design.setFrequency(frequency);
        designCascades();
        std::ranges::copy(first.sections(), slot.emplace().begin());
    }
}

void CCachedIirFilter::processDouble(std::span<const double> in, std::span<double> out) {
    for (size_t i = 0; i < in.size(); ++i) {
        const double halfway = first.processSmoothedDirectForm2(in[i] + kDenormalGuard);
        out[i] = second.processSmoothedDirectForm2(halfway + kDenormalGuard);
    }
}

void CCachedIirFilter::process(std::span<const float> in, std::span<float> out) {
    for (size_t i = 0; i < in.size(); ++i) {
        const float filtered = runInSeries(first, second, in[i]);
        // The all-pass runs for this band alone; in the others its states stand still here.
        out[i] = band == Band::Upper ? runAllpass(in[i]) - filtered : filtered;
    }
}

int CCachedIirFilter::split(std::span<const float> in, std::span<float> outA, std::span<float> outB) {
    // The spans are the method's own copies, so the swap just redirects the writes below: for an
    // upper band, the filtered signal goes to the caller's second buffer.
    if (band != Band::Lower)
        std::swap(outA, outB);
    for (size_t i = 0; i < in.size(); ++i) {
        // `second` runs before `first`, the reverse of `process`, so the states that one method
        // leaves do not suit the other until a reset.
        const float filtered = runInSeries(second, first, in[i]);
        const float complement = runAllpass(in[i]) - filtered;
        outA[i] = filtered;
        outB[i] = complement;
    }
    return -1;
}

float CCachedIirFilter::runAllpass(float sample) {
    // The cast selects the `float` version of `run`, which rounds after each section.
    return run(allpass, static_cast<float>(sample + kDenormalGuard));
}

}  // namespace FilterDesign

#pragma once

#include "filterdesign/CrossoverCascades.h"

#include <optional>

namespace FilterDesign {

/// A crossover that remembers its designs, so that sweeping over the same frequencies again costs only copies.
///
/// Neighbouring frequencies share a slot, and with it the design of whichever came first: a slot is about 1 Hz wide at
/// the bottom and over 100 Hz at the top. Only the constructor allocates.
class CCachedIirFilter : public CrossoverCascades {
public:
    enum class Band {
        Lower,          ///< the squared low-pass
        Upper,          ///< the all-pass less the squared low-pass
        UpperHighpass,  ///< the squared high-pass
    };

    static constexpr int kMaxOrder = 12;

    /// Starts at 44100 Hz and 1000 Hz.
    explicit CCachedIirFilter(int order = 2, Band band = Band::Lower);

    /// A new rate empties the cache.
    void setSampleRate(double rate);
    /// Whole hertz from 10 to 22000.
    void setFrequency(double hertz);
    void redesign();

    /// The two filters in series, with coefficients that glide.
    void processDouble(std::span<const double> in, std::span<double> out);
    /// The chosen band.
    void process(std::span<const float> in, std::span<float> out);
    /// The two filters in series and their complement; an upper band puts the complement first. Answers -1.
    int split(std::span<const float> in, std::span<float> outA, std::span<float> outB);

private:
    using Slot = std::optional<std::array<Section, sectionCountFor(kMaxOrder)>>;

    float runAllpass(float sample);

    const Band band;
    double frequency = 1000.0;
    std::vector<Slot> cache;
};

}  // namespace FilterDesign

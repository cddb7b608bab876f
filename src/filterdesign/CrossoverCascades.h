#pragma once

#include "filterdesign/CBiquadCascade.h"
#include "filterdesign/CIirDesign.h"

namespace FilterDesign {

/// What a Linkwitz-Riley crossover is made of: one Butterworth filter twice in series gives a band, and the all-pass
/// with the same poles, less that band, gives the other.
class CrossoverCascades {
public:
    /// Clears the states.
    void reset();

    /// The magnitude of the two filters in series.
    void addResponse(std::span<const double> frequenciesHz, std::span<double> values, Scale scale,
                     Combine combine) const;

    const CBiquadCascade& getFirstFilter() const { return first; }
    const CBiquadCascade& getSecondFilter() const { return second; }
    const CBiquadCascade& getAllpass() const { return allpass; }

protected:
    /// Holds orders up to the given one, which is brought into 1..`limit`.
    CrossoverCascades(int largestOrder, int limit);

    /// Whether the rate is valid and new.
    bool takeSampleRate(double rate);
    /// Carries out `design`.
    void designCascades();
    /// Derives the other two from `first`.
    void shareCoefficients();

    const int maxOrder;
    CIirDesign design;
    CBiquadCascade first;
    CBiquadCascade second;
    CBiquadCascade allpass;
};

}  // namespace FilterDesign

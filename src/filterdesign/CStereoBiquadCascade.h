#pragma once

#include "filterdesign/CBiquadCascade.h"

#include <algorithm>

namespace FilterDesign {

/// Runs two channels through one set of coefficients, in direct form I. The base's states serve the left one.
class CStereoBiquadCascade : public CBiquadCascade {
public:
    explicit CStereoBiquadCascade(int capacity)
        : CBiquadCascade(capacity), rightStates(activeCount), rightFloatStates(activeCount) {}

    void reset() {
        CBiquadCascade::reset();
        std::ranges::fill(rightStates, SectionState<double>{});
        std::ranges::fill(rightFloatStates, SectionState<float>{});
    }

    void processStereo(double& left, double& right) {
        left = runDirectForm1(coefficients, doubleStates, left);
        right = runDirectForm1(coefficients, rightStates, right);
    }

    void processStereoFloat(float& left, float& right) {
        left = runDirectForm1(floatCoefficients, floatStates, left);
        right = runDirectForm1(floatCoefficients, rightFloatStates, right);
    }

private:
    std::vector<SectionState<double>> rightStates;
    std::vector<SectionState<float>> rightFloatStates;
};

}  // namespace FilterDesign

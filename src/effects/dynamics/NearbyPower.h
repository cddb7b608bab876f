#pragma once

#include "dsp/FastMath.h"

/// Raises a slowly moving, positive base to a fixed exponent between -1 and 1, within 2 ulp. Near the last base whose
/// power was worked out in full, four terms of the binomial series do that in a fraction of the time.
class NearbyPower {
public:
    explicit NearbyPower(float power) : exponent(power) {}

    float operator()(float base) {
        const float d = (base - anchor) * inverseAnchor;
        if (std::abs(d) < kReach) [[likely]]
            return anchorPower + anchorPower * d * ((exponent + d * second) + d * d * (third + d * fourth));
        anchor = base;
        inverseAnchor = 1.0f / base;
        return anchorPower = fastmath::pow(base, exponent);
    }

private:
    static constexpr float kReach = 1.0f / 48;

    float exponent;
    float second = exponent * (exponent - 1.0f) * (1.0f / 2);
    float third = second * (exponent - 2.0f) * (1.0f / 3);
    float fourth = third * (exponent - 3.0f) * (1.0f / 4);
    float anchor = 1.0f;
    float inverseAnchor = 1.0f;
    float anchorPower = 1.0f;
};

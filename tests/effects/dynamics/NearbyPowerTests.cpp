/*
 * Compares NearbyPower with std::pow while the base drifts.
 */
#include "effects/dynamics/NearbyPower.h"

#include <gtest/gtest.h>

TEST(NearbyPower, KeepsFloatAccuracyWhileTheBaseWanders) {
    for (const float exponent : {-0.9999f, -0.5f, -0.01f, 0.0f, 1.0f}) {
        NearbyPower power(exponent);
        double worst = 0.0;
        for (int i = 0; i < 20000; ++i) {
            // The base swings between exp(-6) and exp(6), in steps that grow with i.
            const auto base = static_cast<float>(std::exp(6.0 * std::sin(i * i * 1e-6)));
            worst = std::max(worst, std::abs(power(base) / std::pow(double{base}, double{exponent}) - 1.0));
        }
        EXPECT_LT(worst, 0x1p-23 * 1.1) << exponent;
    }
}

/*
 * Compares the fast float functions with the standard library's double versions over a large
 * shared set of arguments, special values included. The library result is rounded to float, and
 * the gap is then counted in representable steps, so one tolerance suits large and tiny results
 * alike. Unity gain and conversion to int get exact checks of their own.
 */
#include "dsp/FastMath.h"
#include "support/Noise.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

namespace {

/// The awkward values, floats spread over every exponent of both signs, and everyday ones.
std::vector<float> arguments() {
    std::vector<float> all{0.0f,     1.0f, 0.5f,    1.5f,    2.5f,         0.49999997f, 0.99999994f, 1.0000001f,
                           INFINITY, NAN,  FLT_MAX, FLT_MIN, FLT_TRUE_MIN, 3.1415927f,  1.5707964f,  8388607.5f};
    // Walking the bit patterns spaces the values by exponent: each exponent spans 8388608
    // patterns, so this step lands in it about 42 times. It starts at the smallest denormal and
    // stops short of infinity.
    for (std::uint32_t bits = 1; bits < 0x7f800000; bits += 200003)
        all.push_back(std::bit_cast<float>(bits));
    for (float x : makeNoise(10000))
        all.push_back(x * 120.0f);
    // The index starts from the size before anything is appended, so only the original values are
    // negated. Counting up to all.size() would never end.
    for (std::size_t i = all.size(); i-- > 0;)
        all.push_back(-all[i]);
    return all;
}

// Equality settles infinities and treats both zeros as the same; a NaN matches only another NaN.
// Otherwise neighbouring floats of one sign have neighbouring bit patterns, so the difference
// counts steps. It needs 64 bits because values of opposite sign can lie 2^31 or more apart.
bool withinUlps(float actual, double exact, int ulps) {
    const auto expected = static_cast<float>(exact);
    if (actual == expected || std::isnan(expected) || std::isnan(actual))
        return std::isnan(expected) == std::isnan(actual);
    return std::abs(std::int64_t{std::bit_cast<int>(actual)} - std::bit_cast<int>(expected)) <= ulps;
}

TEST(FastMath, AgreesWithTheLibraryEverywhere) {
    const struct {
        const char* name;
        float (*fast)(float);
        double (*exact)(double);
        int ulps;
    } functions[] = {
        {"exp", fastmath::exp, std::exp, 1},
        {"exp2", fastmath::exp2, std::exp2, 1},
        {"log", fastmath::log, std::log, 1},
        {"log2", fastmath::log2, std::log2, 1},
        {"log10", fastmath::log10, std::log10, 1},
        {"sin", fastmath::sin, std::sin, 1},
        {"cos", fastmath::cos, std::cos, 1},
        {"tan", fastmath::tan, std::tan, 1},
        {"tanh", fastmath::tanh, std::tanh, 1},
        {"dbToGain", fastmath::dbToGain, [](double x) { return std::pow(10.0, x / 20); }, 1},
        {"gainToDb", fastmath::gainToDb, [](double x) { return 20 * std::log10(x); }, 1},
        {"trunc", fastmath::trunc, std::trunc, 0},
        {"floor", fastmath::floor, std::floor, 0},
        {"ceil", fastmath::ceil, std::ceil, 0},
        {"round", fastmath::round, std::round, 0},
        {"rint", fastmath::rint, std::rint, 0},
        {"fmod", [](float x) { return fastmath::fmod(x, 1.5f); }, [](double x) { return std::fmod(x, 1.5); }, 0},
    };
    const auto all = arguments();
    for (const auto& function : functions)
        for (float x : all)
            ASSERT_TRUE(withinUlps(function.fast(x), function.exact(x), function.ulps))
                << function.name << "(" << x << ") = " << function.fast(x) << ", not " << function.exact(x);
}

TEST(FastMath, PowAgreesWithTheLibraryEverywhere) {
    const auto all = arguments();
    // Each pair is tried in both orders, so the special values serve as base and as exponent;
    // pow(1, NaN) and pow(NaN, 0), for instance, are both 1.
    for (float a : {0.0f, 1.0f, 1.0000001f, 1.41f, 0.3f, 10.0f, 250.0f, -2.0f, INFINITY, NAN})
        for (float b : all) {
            ASSERT_TRUE(withinUlps(fastmath::pow(a, b), std::pow(double{a}, double{b}), 1)) << a << " ^ " << b;
            ASSERT_TRUE(withinUlps(fastmath::pow(b, a), std::pow(double{b}, double{a}), 1)) << b << " ^ " << a;
        }
}

TEST(FastMath, UnityGainIsExact) {
    EXPECT_EQ(fastmath::dbToGain(0.0f), 1.0f);
    EXPECT_EQ(fastmath::gainToDb(1.0f), 0.0f);
    EXPECT_EQ(fastmath::cos(0.0f), 1.0f);
    EXPECT_LE(fastmath::cos(0.0), 1.0);
}

TEST(FastMath, ToIntSaturates) {
    // 2^31 is one more than INT_MAX, while -2^31 is INT_MIN itself. A plain cast is undefined for
    // the values out of range and for NaN.
    const std::pair<double, int> cases[] = {{2.9, 2},        {-2.9, -2},          {0x1p31, INT_MAX}, {-0x1p31, INT_MIN},
                                            {-3e9, INT_MIN}, {INFINITY, INT_MAX}, {NAN, 0}};
    for (const auto& [x, expected] : cases) {
        EXPECT_EQ(fastmath::toInt(x), expected) << x;
        EXPECT_EQ(fastmath::toInt(static_cast<float>(x)), expected) << x;
    }
}

}  // namespace

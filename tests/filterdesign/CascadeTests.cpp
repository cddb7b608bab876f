/*
 * Covers the path from a plain biquad cascade over the crossover built on it to the version that
 * caches its designs. The cascades are checked by impulse responses worked out by hand, the
 * crossovers by the Butterworth formula in lowerBand(), and the cached filter by comparison with
 * an uncached one. Several tests depend on what a filter keeps after a refused setting, so the
 * order of the calls is part of them.
 */
#include "filterdesign/CCachedIirFilter.h"
#include "filterdesign/CIirFilter.h"
#include "filterdesign/CStereoBiquadCascade.h"
#include "support/allocation/AllocationCounter.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>

namespace FilterDesign {
namespace {

using Band = CCachedIirFilter::Band;
using std::numbers::pi;

/// How much of the power a Butterworth low-pass passes, which is the magnitude of two in series.
double lowerBand(int order, double corner, double hertz, double rate = 44100) {
    // The tangents account for the warping of the bilinear transform. At the corner their ratio is
    // 1, so the result is 0.5 for every order.
    return 1 / (1 + std::pow(std::tan(pi * hertz / rate) / std::tan(pi * corner / rate), 2 * order));
}

// Returns a copy, so that a result taken earlier can be compared with the filter after further
// changes.
std::vector<Section> sectionsOf(const CrossoverCascades& filter) {
    const Sections sections = filter.getFirstFilter().sections();
    return {sections.begin(), sections.end()};
}

TEST(Cascade, NeverHasMoreActiveSectionsThanItHolds) {
    EXPECT_EQ(CBiquadCascade(-1).sections().size(), 12u);
    CBiquadCascade cascade(4);
    // An order needs half as many sections, rounded up: 7 takes 4 and 3 takes 2. Orders 9 and -1
    // do not fit and leave the 2 from before, so the sequence matters.
    for (const auto& [order, count] : {std::pair{7, 4u}, {0, 0u}, {3, 2u}, {9, 2u}, {-1, 2u}}) {
        cascade.setOrder(order);
        EXPECT_EQ(cascade.sections().size(), count) << order;
    }
    // Five sections do not fit into four, so this copy is refused too and the count stays.
    cascade.copyCoefficients(CBiquadCascade(5));
    EXPECT_EQ(cascade.sections().size(), 2u);
}

TEST(Cascade, EveryFormGivesTheSameImpulseResponse) {
    // (1 + z^-1)^2 / (1 - z^-1 + 0.5 z^-2), delayed by a sample and doubled.
    constexpr double kExpected[] = {0, 2, 6, 7, 4, 0.5, -1.5};
    CStereoBiquadCascade stereo(2);
    // The order is b0, b1, b2, a1, a2, with the signs of a1 and a2 as in the denominator.
    stereo.sections()[0] = {1, 2, 1, -1, 0.5};
    stereo.sections()[1] = {0, 2, 0, 0, 0};
    // Copying a cascade onto itself must leave its coefficients whole.
    stereo.copyCoefficients(stereo);
    CBiquadCascade form1 = stereo, form2 = stereo, smoothed = stereo;

    // The second round starts from reset() and must give the same numbers, which it would not if a
    // delay kept its content.
    for (int round = 0; round < 2; ++round) {
        double x = 1;
        for (const double expected : kExpected) {
            double left = x, right = -x;
            float floatLeft = static_cast<float>(x), floatRight = -floatLeft;
            // Both calls run on the same object in the same frame, and each must give the full
            // response, so the double and float paths need separate states.
            stereo.processStereo(left, right);
            stereo.processStereoFloat(floatLeft, floatRight);
            for (const double y :
                 {form1.processDirectForm1(x), form2.processDirectForm2(x), smoothed.processSmoothedDirectForm2(x),
                  left, -right, 1.0 * floatLeft, -1.0 * floatRight})
                EXPECT_NEAR(y, expected, 1e-12);
            x = 0;
        }
        stereo.reset();
        for (CBiquadCascade* cascade : {&form1, &form2, &smoothed})
            cascade->reset();
    }
}

TEST(Cascade, SmoothedCoefficientsGlideUnlessTheyStartAfresh) {
    CBiquadCascade cascade(1);
    EXPECT_EQ(cascade.processSmoothedDirectForm2(1), 1);
    cascade.sections()[0].b0 = 2;
    // One call moves the coefficient by 0.004 of the way from 1 to 2.
    EXPECT_NEAR(cascade.processSmoothedDirectForm2(1), 1.004, 1e-12);
    cascade.setPassThrough();
    // A glide would give about 1.003984 here; an exact 1 shows that passing through takes effect
    // at once.
    EXPECT_EQ(cascade.processSmoothedDirectForm2(1), 1);
}

TEST(Crossover, BandsAreLinkwitzRileyAndSumFlat) {
    constexpr std::array kHertz{30.0, 1500.0, 2000.0, 2500.0, 20000.0};
    CIirFilter filter(7);  // an odd limit needs a fourth section
    filter.setSampleRate(48000);
    filter.setFrequency(2000);
    for (int order = 1; order <= 7; ++order) {
        // Two Butterworth filters in series fall by 12 dB an octave per order.
        filter.setSlope(12 * order);
        std::array<double, 5> lower, upper;
        std::array<CComplex, 5> complexLower, complexUpper;
        // The arrays start uninitialized, so the results have to replace their content, not add to
        // it.
        filter.addResponse(kHertz, lower, Scale::Linear, Combine::Replace);
        filter.addComplementaryResponse(kHertz, upper, Scale::Linear, Combine::Replace);
        filter.addComplexResponse(kHertz, complexLower, Combine::Replace);
        filter.addComplementaryComplexResponse(kHertz, complexUpper, Combine::Replace);
        for (size_t i = 0; i < kHertz.size(); ++i) {
            EXPECT_NEAR(lower[i], lowerBand(order, 2000, kHertz[i], 48000), 1e-9) << order;
            EXPECT_NEAR(lower[i] + upper[i], 1, 1e-9) << order;
            // For odd orders the squared low-pass and high-pass are in opposite phase and would
            // cancel at the corner, where both are 0.5. The sum keeps the magnitude 1 only if one
            // of them is inverted.
            EXPECT_NEAR(CComplex::abs(complexLower[i] + complexUpper[i]), 1, 1e-9) << order;
        }
    }
}

TEST(Crossover, IgnoresSlopesAndRatesThatItCannotHave) {
    // The slopes are no multiple of 12, negative, of order 9 where 8 is the limit, and of order
    // 27, which is refused even though 40 was asked for.
    for (const auto& [maxOrder, slope] : {std::pair{8, 11}, {8, -12}, {8, 108}, {40, 27 * 12}}) {
        CIirFilter filter(maxOrder);
        const std::vector<Section> before = sectionsOf(filter);
        filter.setSlope(slope);
        filter.setSampleRate(NAN);
        EXPECT_EQ(sectionsOf(filter), before) << slope;
    }
}

TEST(Crossover, RedesignsWithoutAllocating) {
    CIirFilter filter(26);
    CCachedIirFilter cached(12);
    // Counting starts after both constructors, so memory for the highest order and for the cached
    // designs has to be there by then.
    const AllocationCounter allocations;
    filter.setSlope(26 * 12);
    filter.setFrequency(300);
    cached.setFrequency(300);
    cached.setSampleRate(96000);
    EXPECT_EQ(allocations.count(), 0);
}

TEST(CachedCrossover, SharesASlotBetweenNeighboursUntilTheRateChanges) {
    const auto designed = [](double hertz, double rate) {
        CIirFilter filter(3);
        filter.setSlope(36);
        filter.setSampleRate(rate);
        filter.setFrequency(hertz);
        return sectionsOf(filter);
    };
    CCachedIirFilter cached(3);
    // A slot is designed at its own frequency, not at the one asked for: 100.9 gets the filter for
    // 100. Both ends are held, below at 10 and above at 21990.
    for (const auto& [asked, got] : {std::pair{21990.0, 21990.0}, {9.7, 10.0}, {100.9, 100.0}, {30000.0, 21990.0}}) {
        cached.setFrequency(asked);
        EXPECT_EQ(sectionsOf(cached), designed(got, 44100)) << asked;
    }
    // The slot of 100 was filled at 44100 above. Had it survived the change of rate, the old
    // coefficients would come back.
    cached.setSampleRate(96000);
    cached.setFrequency(100);
    EXPECT_EQ(sectionsOf(cached), designed(100, 96000));
}

TEST(CachedCrossover, EveryPathGivesItsBand) {
    // A single term of the Fourier transform, which equals the magnitude of the filter as long as
    // the response has died away within the 2048 frames.
    const auto magnitudeAt700 = [](const auto& impulseResponse) {
        std::complex<double> sum;
        for (size_t i = 0; i < impulseResponse.size(); ++i)
            sum += static_cast<double>(impulseResponse[i]) * std::polar(1.0, -2 * pi * 700 / 44100 * i);
        return std::abs(sum);
    };
    const double low = lowerBand(3, 1000, 700), high = 1 - low;
    const struct {
        Band band;
        double processed, splitFirst, inSeries;
    } kCases[] = {{Band::Lower, low, low, low}, {Band::Upper, high, high, low}, {Band::UpperHighpass, high, -1, high}};

    for (const auto& [band, processed, splitFirst, inSeries] : kCases) {
        std::vector<float> impulse(2048), a(2048), b(2048);
        std::vector<double> wide(2048);
        wide[0] = impulse[0] = 1;
        CCachedIirFilter filter(3, band);

        filter.process(impulse, a);
        EXPECT_NEAR(magnitudeAt700(a), processed, 1e-4);
        filter.reset();
        // Input and output are the same buffer, so this path must also work in place.
        filter.processDouble(wide, wide);
        EXPECT_NEAR(magnitudeAt700(wide), inSeries, 1e-9);
        if (splitFirst >= 0) {
            filter.reset();
            EXPECT_EQ(filter.split(impulse, a, b), -1);
            EXPECT_NEAR(magnitudeAt700(a), splitFirst, 1e-4);
            EXPECT_NEAR(magnitudeAt700(b), 1 - splitFirst, 1e-4);
        }
    }
}

}  // namespace
}  // namespace FilterDesign

/*
 * Compares the filter designer with independent formulas, with its own fresh instances and with
 * small cases solved by hand. For magnitudes, a frequency in hertz is first mapped back to the
 * analog prototype by prototypeFrequency(), and textbookMagnitude() then evaluates the closed
 * formula there, without using the roots or sections under test. The later tests take the building
 * blocks one by one: prototype roots, conversions between filter forms, and the response functions
 * with their floors.
 */
#include "filterdesign/CIirDesign.h"
#include "filterdesign/Conversions.h"
#include "filterdesign/Response.h"
#include "filterdesign/Units.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace FilterDesign {
namespace {

using Kind = CIirDesign::Kind;
using Type = CIirPrototype::Type;
using std::numbers::pi;

constexpr double kRate = 48000;
constexpr double kCorner = 3000;

std::vector<Section> sectionsOf(CIirDesign& design) {
    // The count depends on the kind and order set so far, so it is asked anew before each design.
    std::vector<Section> sections(design.getSectionCount());
    design.designSections(sections);
    return sections;
}

double chebyshev(int order, double x) {
    // The same polynomial in two forms, because acos has no real value above 1 and acosh none
    // below it. For order 2 and x = 2 the second gives 7, which is 2 * 4 - 1.
    return x <= 1 ? std::cos(order * std::acos(x)) : std::cosh(order * std::acosh(x));
}

/// The frequency of the prototype that a filter of this kind has at `hertz`.
double prototypeFrequency(Kind kind, double hertz) {
    const auto warp = [](double f) { return std::tan(pi * f / kRate); };
    // The band edges lie half an octave to either side of the corner, at about 2121 and 4243 Hz,
    // and are warped one by one.
    const double at = warp(hertz), low = warp(kCorner / std::sqrt(2.0)), high = warp(kCorner * std::sqrt(2.0));
    // This is 0 at the warped centre and 1 at both edges: with at = low it becomes low * (high -
    // low) over the same product. The band-stop takes the reciprocal, which swaps the passed and
    // the stopped range.
    const double inBand = std::abs(at * at - low * high) / (at * (high - low));
    if (kind == Kind::Bandpass || kind == Kind::BandShelf)
        return inBand;
    if (kind == Kind::Bandstop)
        return 1 / inBand;
    return kind == Kind::Highpass || kind == Kind::HighShelf ? warp(kCorner) / at : at / warp(kCorner);
}

/// The textbook magnitude: |H|^2 = (G^2 + G0^2 F^2) / (1 + F^2), with G0 = 0 for a low-pass and 1 for a shelf.
double textbookMagnitude(Type type, int order, double omega, bool isShelf, double shelfDecibels) {
    const double top = isShelf ? std::pow(10, shelfDecibels / 10) : 1, bottom = isShelf ? 1 : 0;
    // Solves (top + F^2) / (1 + F^2) = top^share for F, which is where the shelf has that share of
    // its decibels. With 12 dB and a half, that is (15.85 - 3.98) / (3.98 - 1), so F is about 2.
    // For a cut both differences turn negative and the quotient stays positive.
    const auto factorAt = [&](double share) {
        const double power = std::pow(top, share);
        return std::sqrt((top - power) / (power - 1));
    };
    const double atEdge = isShelf ? factorAt(0.5) : 1;
    // The point at which the Chebyshev polynomial of this order takes the given value, which must
    // be at least 1. It stretches the frequency axis so that both Chebyshev types have F = atEdge
    // at omega = 1, as Butterworth has.
    const auto reach = [&](double value) { return std::cosh(std::acosh(value) / order); };

    double f = atEdge * std::pow(omega, order);
    if (type == Type::Chebyshev1) {
        // A shelf ripples within the last 5 percent of its decibels; a low-pass has F = 1 at the
        // ripple's limit, which is half the power.
        const double ripple = isShelf ? factorAt(0.95) : 1;
        f = ripple * chebyshev(order, omega * reach(atEdge / ripple));
    } else if (type == Type::Chebyshev2) {
        // For a low-pass this F leaves 1e-6 of the power, a stop band 60 dB down.
        const double ripple = isShelf ? factorAt(0.05) : std::sqrt(1e6 - 1);
        f = ripple / chebyshev(order, reach(ripple / atEdge) / omega);
    }
    return std::sqrt((top + bottom * f * f) / (1 + f * f));
}

TEST(Design, EveryKindTypeAndOrderIsStableAndHasItsTextbookMagnitude) {
    CIirDesign design;
    design.setSampleRate(kRate);
    design.setFrequency(kCorner);
    for (unsigned kindCode = 1; kindCode <= 7; ++kindCode) {
        for (const Type type : {Type::Butterworth, Type::Chebyshev1, Type::Chebyshev2}) {
            // Odd and even orders are covered up to the highest, 26, with boosts and cuts. The
            // gain has no effect on the expected curve unless the kind is a shelf.
            for (const auto& [order, gain] :
                 {std::pair{1, 9.0}, {2, -12.0}, {3, -6.0}, {4, 18.0}, {25, 6.0}, {26, -9.0}}) {
                SCOPED_TRACE(testing::Message()
                             << "kind " << kindCode << ", type " << int(type) << ", order " << order);
                const Kind kind{kindCode};
                design.setKind(kind);
                design.setPrototypeType(type);
                design.setOrder(order);
                design.setGain(gain);
                const std::vector<Section> sections = sectionsOf(design);

                // Both conditions together hold exactly if the two poles of a section lie inside
                // the unit circle.
                for (const Section& s : sections)
                    ASSERT_TRUE(std::abs(s.a2) < 1 && std::abs(s.a1) < 1 + s.a2);
                // The points include the lower band edge and the corner itself. Picking the
                // formula by comparing kinds relies on the shelves being numbered after the other
                // filters.
                for (const double hertz : {10.0, 900.0, kCorner / std::sqrt(2.0), 2800.0, kCorner, 4000.0, 23900.0})
                    ASSERT_NEAR(
                        CComplex::abs(cascadeResponseAtAngle(sections, 2 * pi * hertz / kRate)),
                        textbookMagnitude(type, order, prototypeFrequency(kind, hertz), kind >= Kind::LowShelf, gain),
                        1e-6)
                        << hertz << " Hz";
            }
        }
    }
}

TEST(Design, IgnoresWhatIsOutOfRangeAndStaysBelowNyquist) {
    CIirDesign design;
    // Each of these calls must be ignored, which leaves the defaults: one section, a Butterworth
    // low-pass of order 2 at 1000 Hz and a rate of 44100.
    design.setKind(Kind{8});
    design.setPrototypeType(Type{4});
    design.setOrder(0);
    design.setOrder(27);
    design.setSampleRate(0);
    design.setFrequency(-1);
    ASSERT_EQ(design.getSectionCount(), 1);
    std::array<double, 3> b, a;
    design.designPolynomials(b, a);
    // With a gain of 1 at zero frequency the b sum up to 1 + a1 + a2, about 0.018416, and the
    // middle one of 1, 2, 1 is half of that.
    EXPECT_NEAR(b[1], 0.0092079969500, 1e-12);
    EXPECT_NEAR(a[1], -1.7990964094846, 1e-12);
    EXPECT_NEAR(a[2], 0.8175124033847, 1e-12);

    // Above the limit the frequency is not ignored but held to 0.4995 of the rate, here about
    // 22028 Hz.
    design.setFrequency(30000);
    const std::vector<Section> clamped = sectionsOf(design);
    design.setFrequency(0.4995 * 44100);
    EXPECT_EQ(clamped, sectionsOf(design));
}

TEST(Design, AShelfWithoutGainIsFlat) {
    // The limit below which a shelf counts as flat lies between 0.0005 and 0.0011 dB. A gain of 0
    // must not flatten a low-pass, and Flat takes no notice of its gain.
    const struct {
        Kind kind;
        double gain;
        bool isFlat;
    } kCases[] = {{Kind::Flat, 12, true},
                  {Kind::BandShelf, 0.0005, true},
                  {Kind::LowShelf, 0.0011, false},
                  {Kind::Lowpass, 0, false}};
    for (const auto& [kind, gain, isFlat] : kCases) {
        CIirDesign design;
        design.setKind(kind);
        design.setGain(gain);
        EXPECT_EQ(sectionsOf(design).back() == Section{}, isFlat) << gain;
    }
}

TEST(Design, AReusedDesignGivesTheBitsOfAFreshOne) {
    // One setting changes at a time, so that whatever the design keeps from before must follow each on its own.
    struct Settings {
        double rate = 44100, hertz = 1000, gain = 6;
        unsigned kind = 1;
        int type = 1, order = 2;
    } now;
    const auto apply = [](CIirDesign& design, const Settings& settings) {
        design.setSampleRate(settings.rate);
        design.setFrequency(settings.hertz);
        design.setGain(settings.gain);
        design.setKind(Kind{settings.kind});
        design.setPrototypeType(Type(settings.type));
        design.setOrder(settings.order);
    };
    // Compares bytes because == would take 0.0 and -0.0 as equal. The roots are asked for before
    // the sections, so whatever one call keeps is there when the other runs.
    const auto bitsOf = [](CIirDesign& design) {
        std::vector<CComplex> poles(design.getEffectiveOrder()), zeros(poles.size());
        design.digitalPolesZeros(poles, zeros);
        const std::vector<Section> sections = sectionsOf(design);
        // The buffer holds the sections, then the poles, then the zeros, whose place is counted
        // from the end.
        std::vector<unsigned char> bits(sizeof(Section) * sections.size() + 2 * sizeof(CComplex) * poles.size());
        std::memcpy(bits.data(), sections.data(), sizeof(Section) * sections.size());
        std::memcpy(&bits[sizeof(Section) * sections.size()], poles.data(), sizeof(CComplex) * poles.size());
        std::memcpy(&bits[bits.size() - sizeof(CComplex) * zeros.size()], zeros.data(), sizeof(CComplex) * zeros.size());
        return bits;
    };

    CIirDesign reused;
    // A fixed seed makes a failing step come up again at the same number.
    unsigned seed = 7;
    const auto pick = [&seed](int count) {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after few steps, so they are dropped. The 24
        // bits that remain also keep the int, and with it the remainder, from being negative.
        return int(seed >> 8) % count;
    };
    for (int step = 0; step < 4000; ++step) {
        switch (pick(6)) {
        case 0: now.rate = std::array{22050.0, 44100.0, 48000.0, 96000.0, 192000.0}[pick(5)]; break;
        // The highest draws reach about 44350 Hz, beyond half of the lower rates, so the limit on
        // the frequency takes part. It depends on the rate and must be worked out again when that
        // alone changes.
        case 1: now.hertz = 20 * std::pow(1.5, pick(20)) + pick(100) / 7.0; break;
        // Both 0 and 0.0005 make a shelf flat, so the design also switches into and out of that
        // case.
        case 2: now.gain = std::array{-24.0, -3.0, 0.0, 0.0005, 9.0, 18.0}[pick(6)]; break;
        case 3: now.kind = unsigned(pick(8)); break;
        case 4: now.type = 1 + pick(3); break;
        default: now.order = 1 + pick(26); break;
        }
        // The setters also get the values that did not change, and these must not disturb what is
        // kept.
        apply(reused, now);
        CIirDesign fresh;
        apply(fresh, now);
        ASSERT_EQ(bitsOf(reused), bitsOf(fresh))
            << "step " << step << ": kind " << now.kind << ", type " << now.type << ", order " << now.order << ", "
            << now.gain << " dB, " << now.hertz << " Hz at " << now.rate;
    }
}

TEST(Prototype, EvaluatesItsRoots) {
    CIirPrototype prototype;
    prototype.setOrder(3);
    // Order 27 is refused and 3 remains: at twice the cutoff the magnitude is 1 / sqrt(1 + 2^6),
    // hence the 65.
    prototype.setOrder(27);
    prototype.update();
    EXPECT_NEAR(prototype.magnitudeAt(2), 1 / std::sqrt(65.0), 1e-12);
    EXPECT_NEAR(prototype.findFrequency(std::sqrt(0.5), 0.5, 2), 1, 1e-4);

    prototype.setMode(CIirPrototype::Mode::Shelf);
    prototype.setGain(12);
    prototype.update();
    EXPECT_NEAR(prototype.magnitudeAt(0), std::pow(10, 0.6), 1e-12);

    // Taken literally this gain would give about 1.0000576; the exact 1 shows that the prototype
    // treats it as flat too.
    prototype.setGain(0.0005);
    prototype.update();
    EXPECT_EQ(prototype.magnitudeAt(0), 1.0);
}

TEST(Conversions, BetweenRootsSectionsAndPolynomials) {
    const CComplex poles[] = {{0.5, 0.5}, 0.25}, zeros[] = {-1.0, 1.0};
    std::array<Section, 2> sections;
    // A root of a full pair stands for two: the pole at 0.5 + 0.5i brings its conjugate, which
    // gives -1 and 0.5, and the real zero at -1 counts double. The last pair is a single pole and
    // zero, so its section is of first order.
    rootPairsToSections(poles, zeros, sections, true);
    EXPECT_EQ(sections, (std::array{Section{1, 2, 1, -1, 0.5}, Section{1, -1, 0, -0.25, 0}}));

    // Two sections can reach degree 4, so five places are needed; with a first-order section among
    // them the last one is 0.
    std::array<double, 5> b, a;
    sectionsToPolynomials(sections, b, a);
    EXPECT_EQ(b, (std::array<double, 5>{1, 1, -1, -1, 0}));
    EXPECT_EQ(a, (std::array<double, 5>{1, -1.25, 0.75, -0.125, 0}));
}

TEST(Conversions, NormalizingAtZeroTakesTheSameStepsAsAnywhereElse) {
    // Both cosines of so small an angle are exactly 1, as those of 0 are, but they are not taken as known.
    const std::array sections{Section{0.5, 0.25, 0.125, -0.75, 0.3}, Section{1, -0.9, 0, 0.4, 0}};
    for (const double gain : {1.0, 0.7071067811865476}) {
        std::array atZero = sections, nearZero = sections;
        normalizeSections(atZero, 0.0, gain);
        normalizeSections(nearZero, 1e-300, gain);
        // Bytes are compared so that even a different last bit, as a shortcut for the angle 0
        // might give, would fail.
        EXPECT_EQ(std::memcmp(atZero.data(), nearZero.data(), sizeof(atZero)), 0) << gain;
    }
}

TEST(Conversions, BetweenPolynomialsAndReflectionCoefficients) {
    // The leading 2 is kept as a factor and the rest divided by it: 0.3, -0.2, 0.1. The last one
    // is the first coefficient found; removing it gives (-0.2 - 0.1 * 0.3) / 0.99 = -23/99, and
    // the next step 8/19.
    const std::array polynomial{2.0, 0.6, -0.4, 0.2}, expected{2.0, 8.0 / 19, -23.0 / 99, 0.1};
    std::array<double, 4> k, back;
    polynomialToReflection(polynomial, k);
    reflectionToPolynomial(k, back);
    for (size_t i = 0; i < k.size(); ++i) {
        EXPECT_NEAR(k[i], expected[i], 1e-12);
        EXPECT_NEAR(back[i], polynomial[i], 1e-12);
    }
}

TEST(Response, MagnitudesAccumulateAndHaveAFloor) {
    const Section doubleZero[] = {{1, 2, 1, 0, 0}};
    const std::array hertz{0.0, 11025.0, 22050.0}, w{0.0, pi / 2, pi};
    // The nines have to vanish with the first Replace. The three frequencies are the same in hertz
    // and in radians: zero, a quarter and half of the rate.
    std::array<double, 3> twice{9, 9, 9}, once;
    cascadeMagnitudeHz(doubleZero, hertz, 44100, twice, Scale::Decibels, Combine::Replace);
    cascadeMagnitude(doubleZero, w, twice, Scale::Decibels, Combine::Accumulate);
    sectionMagnitude(doubleZero[0], w, once, Scale::Decibels);
    // The magnitude at zero frequency is 4, and accumulating adds decibels, so two passes make 4 *
    // 4 = 16.
    EXPECT_NEAR(twice[0], 20 * std::log10(16), 1e-9);
    EXPECT_NEAR(once[1], 20 * std::log10(2), 1e-9);
    // The double zero at half the rate has no logarithm and is held at -200. Accumulating must
    // hold the sum there as well, not reach -400.
    EXPECT_EQ(twice[2], -200);
    EXPECT_EQ(once[2], -200);

    // At a quarter of the rate H is -2i: squared and added once more, that is -4 - 2i.
    std::array<CComplex, 3> response{9.0, 9.0, 9.0};
    cascadeComplexResponse(doubleZero, w, response, ResponseMode::Write);
    cascadeComplexResponseMultiply(doubleZero, w, response);
    cascadeComplexResponseAdd(doubleZero, w, response);
    complexPhases(response, once);
    EXPECT_NEAR(once[1], std::atan2(-2, -4), 1e-9);
    complexMagnitudes(response, once);
    // The second argument is the smallest magnitude: the zero at half the rate becomes 1e-5, which
    // is -100 dB.
    toDecibels(once, 1e-5);
    setAboveNyquist(hertz, once, 44100, 7);
    EXPECT_NEAR(once[1], 10 * std::log10(20), 1e-9);
    EXPECT_NEAR(once[2], -100, 1e-9);
    // At 44100 the last frequency equals half the rate and was left alone. Half of 44099 is
    // 22049.5, so 22050 now lies above it and is overwritten.
    setAboveNyquist(hertz, once, 44099, 7);
    EXPECT_EQ(once[2], 7);
}

}  // namespace
}  // namespace FilterDesign

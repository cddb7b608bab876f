#pragma once

#include "filterdesign/CComplex.h"

#include <array>
#include <span>

namespace FilterDesign {

/// The poles and zeros of an analog low-pass or low shelf with its edge at 1 rad/s. They are computed when asked for,
/// and kept until a setting changes. Setters ignore what is out of range.
class CIirPrototype {
public:
    enum class Type { Butterworth = 1, Chebyshev1, Chebyshev2 };
    enum class Mode { Lowpass = 1, Shelf };

    static constexpr int kMaxOrder = 26;
    static constexpr double kPassbandRippleDecibels = 3.0102999566398125;
    static constexpr double kStopbandAttenuationDecibels = 60.0;
    /// How much of a Chebyshev shelf's gain is left where its ripple ends.
    static constexpr double kType1BandFraction = 0.95;
    static constexpr double kType2BandFraction = 0.05;

    /// A second-order Butterworth low-pass.
    CIirPrototype() { update(); }

    void setOrder(int newOrder);
    void setType(Type newType);
    void setMode(Mode newMode);
    /// Of a shelf, at 0 rad/s.
    void setGain(double decibels) { change(gain, decibels); }
    /// Of a shelf, far above its edge. Minus infinity makes it the plain low-pass.
    void setReferenceGain(double decibels) { change(referenceGain, decibels); }

    Type getType() const { return type; }

    /// Writes one root of each conjugate pair, then the real root of an odd order.
    void getPolesZeros(std::span<CComplex> polesOut, std::span<CComplex> zerosOut);
    void update();

    /// These use the roots of the last `update`, without a gain factor.
    CComplex evaluate(CComplex s) const;
    double magnitudeAt(double omega) const { return CComplex::abs(evaluate({0.0, omega})); }
    /// Where between `low` and `high` a falling magnitude passes the level, to within 0.0001.
    double findFrequency(double level, double low, double high) const;

private:
    using RootTable = std::array<CComplex, kMaxOrder / 2>;

    template <class Value>
    void change(Value& setting, Value value) {
        dirty |= setting != value;
        setting = value;
    }

    void designButterworth();
    void designChebyshev1();
    void designChebyshev2();
    void designButterworthShelf();
    void designChebyshev1Shelf();
    void designChebyshev2Shelf();

    // The three patterns that all roots follow.
    void placeOnCircle(RootTable& roots, double radius) const;
    void placeOnEllipse(RootTable& roots, double scale, double spread) const;
    void placeOnInverseEllipse(RootTable& roots, double scale, double spread) const;

    double angleOf(int pair) const;
    double nthRoot(double x) const { return std::pow(x, 1.0 / order); }
    /// The frequency at which the Chebyshev polynomial of this order reaches a value; 1 for values below 1.
    double chebyshevEdge(double value) const;
    CComplex productOver(const RootTable& roots, int count, CComplex s) const;

    int order = 2;
    Type type = Type::Butterworth;
    Mode mode = Mode::Lowpass;
    double gain = 0.0;
    double referenceGain = 0.0;

    RootTable poles;
    RootTable zeros;
    int poleCount = 0;  ///< the finite ones, conjugates included
    int zeroCount = 0;
    bool dirty = true;
};

}  // namespace FilterDesign

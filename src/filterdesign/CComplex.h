#pragma once

#include <cmath>

namespace FilterDesign {

/// A complex number with the textbook formulas and nothing else: no scaling, no rescue of infinities. The designer
/// marks a zero at infinity with an infinite part, and relies on conjugates staying exact conjugates.
struct CComplex {
    double re = 0.0;
    double im = 0.0;

    constexpr CComplex() = default;
    constexpr CComplex(double real, double imaginary = 0.0) : re(real), im(imaginary) {}

    static double abs(CComplex z) { return std::hypot(z.re, z.im); }
    static double arg(CComplex z) { return z.re == 0.0 && z.im == 0.0 ? 0.0 : std::atan2(z.im, z.re); }
    static constexpr CComplex conj(CComplex z) { return {z.re, -z.im}; }
    static bool isInfinite(CComplex z) { return std::isinf(z.re) || std::isinf(z.im); }

    static CComplex exp(CComplex z) { return polar(std::exp(z.re), z.im); }
    /// The principal root.
    static CComplex sqrt(CComplex z) { return polar(std::sqrt(abs(z)), arg(z) / 2.0); }
    static CComplex cos(CComplex z) { return 0.5 * (exp(CComplex{0.0, 1.0} * z) + exp(CComplex{0.0, -1.0} * z)); }

    friend constexpr CComplex operator+(CComplex a, CComplex b) { return {a.re + b.re, a.im + b.im}; }
    friend constexpr CComplex operator-(CComplex a, CComplex b) { return {a.re - b.re, a.im - b.im}; }
    friend constexpr CComplex operator*(double a, CComplex b) { return {a * b.re, a * b.im}; }
    friend constexpr CComplex operator*(CComplex a, CComplex b) {
        return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
    }
    friend constexpr CComplex operator/(double a, CComplex b) { return overNorm(a * conj(b), b); }
    friend constexpr CComplex operator/(CComplex a, CComplex b) { return overNorm(a * conj(b), b); }

private:
    static CComplex polar(double radius, double angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

    static constexpr CComplex overNorm(CComplex a, CComplex b) {
        const double norm = b.re * b.re + b.im * b.im;
        return {a.re / norm, a.im / norm};
    }
};

inline constexpr CComplex kImaginaryUnit{0.0, 1.0};
inline constexpr CComplex kRootAtInfinity{HUGE_VAL, 0.0};

}  // namespace FilterDesign

#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>

/// Maths for per-sample code, where MinGW's library is up to fifteen times too slow.
///
/// Float results are within 1 ulp. The transcendental functions also take doubles, for formulas whose arguments need
/// the range, but are then good to nine digits only. NaN, infinities and arguments outside a function's domain give
/// what the standard library gives. The rounding functions are exact.
namespace fastmath {

template <typename T>
concept Real = std::same_as<T, float> || std::same_as<T, double>;

namespace detail {

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();
inline constexpr int kMantissaBits = 52;

/// Added to a double, pushes its fraction out: the nearest integer is left in the low bits of the sum.
inline constexpr double kRoundingShift = 0x1.8p52;

inline constexpr int kOctaveSteps = 64;

/// 2^(i / kOctaveSteps)
inline constexpr auto kOctaveTable = [] {
    std::array<double, kOctaveSteps> table{};
    for (int i = 0; i < kOctaveSteps; ++i) {
        table[i] = 1.0;
        for (int term = 24; term > 0; --term)
            table[i] = 1.0 + table[i] * (std::numbers::ln2 * i / kOctaveSteps) / term;
    }
    return table;
}();

inline double exp2(double x) {
    if (!(std::fabs(x) < 1022.0)) [[unlikely]]
        return x < 0.0 ? 0.0 : x * kInfinity;
    const double shifted = x * kOctaveSteps + kRoundingShift;
    const auto steps = std::bit_cast<std::uint64_t>(shifted);
    const double r = (x - (shifted - kRoundingShift) * (1.0 / kOctaveSteps)) * std::numbers::ln2;
    const double scale = std::bit_cast<double>(std::bit_cast<std::uint64_t>(kOctaveTable[steps % kOctaveSteps]) +
                                               (steps / kOctaveSteps << kMantissaBits));
    return scale * ((1.0 + r) + r * r * (0.5 + r * (1.0 / 6)));
}

inline double log2(double x) {
    if (!(x >= std::numeric_limits<double>::min() && x < kInfinity)) [[unlikely]]
        return x == 0.0 ? -kInfinity : std::log2(x);
    // x = 2^exponent * m with m in [sqrt(1/2), sqrt(2)), and ln m = 2 artanh((m - 1) / (m + 1)).
    const auto bits = std::bit_cast<std::int64_t>(x);
    const std::int64_t exponent = (bits - std::bit_cast<std::int64_t>(std::numbers::sqrt2 / 2)) >> kMantissaBits;
    const double m = std::bit_cast<double>(bits - (exponent << kMantissaBits));
    const double s = (m - 1.0) / (m + 1.0);
    const double s2 = s * s;
    const double s4 = s2 * s2;
    const double series = (1.0 + s2 * (1.0 / 3)) + s4 * (1.0 / 5 + s2 * (1.0 / 7)) +
                          s4 * s4 * (1.0 / 9 + s2 * (1.0 / 11) + s4 * (1.0 / 13));
    return static_cast<double>(exponent) + s * (2.0 * std::numbers::log2e) * series;
}

/// Up to here `sine` reduces its argument without loss.
inline constexpr double kLargestAngle = 1.5e6;

/// sin(x + halfTurns * pi), with halfTurns 0 or 0.5.
inline double sine(double x, double halfTurns) {
    constexpr double kPiHigh = 0x1.921fb544p1;  // short enough for its multiples to be exact
    constexpr double kPiLow = 0x1.0b4611a626331p-33;
    const double shifted = (x * std::numbers::inv_pi + halfTurns) + kRoundingShift;
    const double multiple = (shifted - kRoundingShift) - halfTurns;
    const double r = (x - multiple * kPiHigh) - multiple * kPiLow;
    const double r2 = r * r;
    const double r4 = r2 * r2;
    const double low = (1.0 - r2 * (1.0 / 6)) + r4 * (1.0 / 120 - r2 * (1.0 / 5040));
    const double high = (1.0 / 362880 - r2 * (1.0 / 39916800)) + r4 * (1.0 / 6227020800 - r2 * (1.0 / 1307674368000));
    const std::uint64_t signIfOdd = std::bit_cast<std::uint64_t>(shifted) << 63;
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(r * (low + r4 * r4 * high)) ^ signIfOdd);
}

}  // namespace detail

template <Real T>
inline T exp2(T x) {
    return static_cast<T>(detail::exp2(x));
}

template <Real T>
inline T exp(T x) {
    return static_cast<T>(detail::exp2(x * std::numbers::log2e));
}

template <Real T>
inline T log2(T x) {
    return static_cast<T>(detail::log2(x));
}

template <Real T>
inline T log(T x) {
    return static_cast<T>(detail::log2(x) * std::numbers::ln2);
}

template <Real T>
inline T log10(T x) {
    return static_cast<T>(detail::log2(x) * (std::numbers::ln2 / std::numbers::ln10));
}

/// Fast for bases from 0 upwards.
template <Real T>
inline T pow(T base, T exponent) {
    if (base > 0 && base < detail::kInfinity && std::fabs(exponent) < detail::kInfinity) [[likely]]
        return static_cast<T>(detail::exp2(exponent * detail::log2(base)));
    return base == 0 && exponent > 0 ? T{0} : std::pow(base, exponent);
}

template <Real T>
inline T sin(T x) {
    return static_cast<T>(std::fabs(x) < detail::kLargestAngle ? detail::sine(x, 0.0) : std::sin(double{x}));
}

template <Real T>
inline T cos(T x) {
    return static_cast<T>(std::fabs(x) < detail::kLargestAngle ? detail::sine(x, 0.5) : std::cos(double{x}));
}

template <Real T>
inline T tan(T x) {
    const double wide = x;
    return static_cast<T>(std::fabs(x) < detail::kLargestAngle ? sin(wide) / cos(wide) : std::tan(wide));
}

template <Real T>
inline T tanh(T x) {
    const double magnitude = std::fabs(x);
    if (magnitude < 0.0625) {
        const double x2 = magnitude * magnitude;
        return static_cast<T>(x * (1.0 - x2 * (1.0 / 3 - x2 * (2.0 / 15 - x2 * (17.0 / 315)))));
    }
    const double decay = exp(-2.0 * magnitude);
    return static_cast<T>(std::copysign((1.0 - decay) / (1.0 + decay), double{x}));
}

/// 10^(decibels / 20)
template <Real T>
inline T dbToGain(T decibels) {
    return static_cast<T>(detail::exp2(decibels * (std::numbers::ln10 / std::numbers::ln2 / 20)));
}

/// 20 log10(gain); minus infinity for 0.
template <Real T>
inline T gainToDb(T gain) {
    return static_cast<T>(detail::log2(gain) * (20 * std::numbers::ln2 / std::numbers::ln10));
}

/// Truncates towards zero like a cast, but saturates at the ends of the range and gives 0 for NaN.
template <Real T>
constexpr int toInt(T x) {
    if (x > T{-0x1p31} && x < T{0x1p31}) [[likely]]
        return static_cast<int>(x);
    return x > 0 ? std::numeric_limits<int>::max() : x < 0 ? std::numeric_limits<int>::min() : 0;
}

template <Real T>
inline T trunc(T x) {
    return std::fabs(x) < T{0x1p52} ? static_cast<T>(static_cast<std::int64_t>(x)) : x;
}

template <Real T>
inline T floor(T x) {
    const T whole = trunc(x);
    return whole - static_cast<T>(whole > x);
}

template <Real T>
inline T ceil(T x) {
    return -floor(-x);
}

/// Halves go away from zero.
template <Real T>
inline T round(T x) {
    const T whole = trunc(x);
    return whole + std::copysign(static_cast<T>(std::fabs(x - whole) >= T{0.5}), x);
}

/// Halves go to the even neighbour; `toInt(rint(x))` stands in for lrint.
template <Real T>
inline T rint(T x) {
    constexpr T kFirstWithoutFraction = 1 / std::numeric_limits<T>::epsilon();
    const T magnitude = std::fabs(x);
    return magnitude < kFirstWithoutFraction
               ? std::copysign((magnitude + kFirstWithoutFraction) - kFirstWithoutFraction, x)
               : x;
}

/// Fast where a phase is wrapped: for `x` within two periods of zero.
template <Real T>
inline T fmod(T x, T period) {
    if (std::fabs(x) < period)
        return x;
    return std::fabs(x) < 2 * period ? x - std::copysign(period, x) : std::fmod(x, period);
}

}  // namespace fastmath

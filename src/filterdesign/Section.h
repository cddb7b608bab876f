#pragma once

#include <span>

namespace FilterDesign {

/// H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2). A first-order section has b2 = a2 = 0, and the default
/// passes its input through.
template <class Real>
struct BasicSection {
    Real b0{1};
    Real b1{};
    Real b2{};
    Real a1{};
    Real a2{};

    bool operator==(const BasicSection&) const = default;
};

using Section = BasicSection<double>;
using Sections = std::span<const Section>;

/// How many sections a filter of that order has.
constexpr int sectionCountFor(int order) {
    return order / 2 + (order % 2 > 0 ? 1 : 0);
}

/// The last two inputs and outputs of a section. `Sample` may hold several channels.
template <class Sample>
struct SectionState {
    Sample x1{};
    Sample x2{};
    Sample y1{};
    Sample y2{};

    /// Moves on by a sample, and passes its output on.
    Sample push(Sample x, Sample y) {
        *this = {x, x1, y, y1};
        return y;
    }

    Sample runDirectForm1(const BasicSection<Sample>& s, Sample x) {
        return push(x, s.b0 * x + s.b1 * x1 + s.b2 * x2 - s.a1 * y1 - s.a2 * y2);
    }

    /// Keeps its two inner states in `y1` and `y2`.
    Sample runDirectForm2(const BasicSection<Sample>& s, Sample x) {
        const Sample w = x - s.a1 * y1 - s.a2 * y2;
        const Sample y = s.b0 * w + s.b1 * y1 + s.b2 * y2;
        y2 = y1;
        y1 = w;
        return y;
    }
};

/// Keeps recursions away from denormal numbers when the input falls silent.
inline constexpr double kDenormalGuard = 1e-19;

}  // namespace FilterDesign

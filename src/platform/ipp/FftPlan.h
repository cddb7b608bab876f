#pragma once

// Private to this library: what the set-up hands to the kernels.

namespace ipp {

struct FftPlan;

/// The inner loops for one vector width.
struct Kernels {
    using Transform = void(const FftPlan& plan, const float* src, float* dst, float* work);
    using Product = void(const float* a, const float* b, float* dst, int bins);

    int lanes;
    Transform* forwardReal;
    Transform* inverseReal;
    Transform* forwardComplex;
    Product* multiply;
    Product* multiplyAdd;
};

extern const Kernels kScalarKernels;
extern const Kernels kSse2Kernels;
extern const Kernels kAvx2Kernels;

/// Row transforms are split by four until they are this short.
inline constexpr int kLongestLeaf = 8;

/// Floats between the arrays of a work buffer: they keep equal indices out of the same cache set.
inline constexpr int kWorkGap = 48;
inline constexpr int kWorkArrays = 4;

/// A complex transform of `points` values; a real one of 2 * `points` samples is built on it.
///
/// The input is read as rows of `lanes` values. Each column is transformed on its own, all of them at once in the lanes
/// of a vector; then the rows are twiddled and transformed across. That needs points >= lanes * lanes.
/// Tables hold w(n)^k = exp(-2 pi i k / n), as `lanes` real parts followed by their imaginary parts.
struct FftPlan {
    const Kernels* kernels;
    int points;
    float forwardScale;
    const float* columnTwiddles;  ///< single values: for each span and j < span / 4, w(span)^j, ^2j and ^3j
    const float* rowTwiddles;     ///< for each row k and lane l, w(points)^(k l)
    const float* realTwiddles;    ///< for k = 1 .. points / 2, w(2 points)^k
    const int* rowPositions;      ///< where the column transforms leave each row, in floats
};

}  // namespace ipp

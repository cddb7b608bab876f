/*
 * Computes the spectrum of real samples in place, by joining halves. The samples are put in
 * bit-reversed order, neighbours are joined into spectra of two points, and `joinHalves` works on
 * ever doubled spans until one spectrum of n points is left, which `scaleAndPack` divides and
 * reorders. Samples 1, 2, 3, 4 give 2.5, -0.5, -0.5, 0.5.
 */
#include "effects/equalizer/editor/CRealFFT.h"

#include "dsp/FastMath.h"

#include <numbers>
#include <utility>
#include <vector>

namespace {

void permuteByReversedBits(float* x, int n) {
    for (int i = 0, j = 0; i < n - 1; ++i) {
        if (i < j)
            std::swap(x[i], x[j]);
        // Adds one to j from its top bit down; for n = 8, j runs 0, 4, 2, 6, 1, 5, 3, 7.
        int bit = n / 2;
        for (; bit <= j; bit /= 2)
            j -= bit;
        j += bit;
    }
}

void butterfly(float& a, float& b) {
    b = std::exchange(a, a + b) - b;
}

/// Joins the spectra in the two halves of `span` values. Each has its real parts rising from the front and its
/// imaginary parts from the back.
void joinHalves(float* x, int span) {
    const int half = span / 2;
    const int quarter = span / 4;
    butterfly(x[0], x[half]);
    x[half + quarter] = -x[half + quarter];

    const auto step = static_cast<float>(2 * std::numbers::pi / span);
    float angle = step;
    for (int j = 1; j < quarter; ++j, angle += step) {
        const float cosine = fastmath::cos(angle);
        const float sine = fastmath::sin(angle);
        const float real = x[half + j] * cosine + x[span - j] * sine;
        const float imaginary = x[half + j] * sine - x[span - j] * cosine;
        // The order of these four matters: each old value is read before its slot is overwritten.
        x[span - j] = x[half - j] - imaginary;
        x[half + j] = -x[half - j] - imaginary;
        x[half - j] = x[j] - real;
        x[j] += real;
    }
}

void scaleAndPack(float* x, int n) {
    const std::vector<float> spectrum(x, x + n);
    const auto length = static_cast<float>(n);
    for (int k = 0; k < n / 2; ++k) {
        x[2 * k] = spectrum[k] / length;
        x[2 * k + 1] = spectrum[k == 0 ? n / 2 : n - k] / length;
    }
}

}  // namespace

void CRealFFT::forward(float* x, int n) {
    permuteByReversedBits(x, n);
    for (int i = 0; i < n; i += 2)
        butterfly(x[i], x[i + 1]);
    for (int span = 4; span <= n; span *= 2) {
        for (int start = 0; start < n; start += span)
            joinHalves(x + start, span);
    }
    scaleAndPack(x, n);
}

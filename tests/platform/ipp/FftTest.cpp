/*
 * Checks the FFT functions against a plain DFT in double precision, in place and out of place,
 * with and without scaling. Each test creates a spec and its work buffer for a size and a hint,
 * transforms noise and compares bins or samples. The suite runs once per FftHint, so both variants
 * must meet the same limits.
 */
#include "CORE/FftSetup.h"
#include "support/Noise.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>

namespace {

using Floats = std::vector<float>;
using Complex = std::complex<double>;

/// Bin k by the definition; `parts` is 1 for real samples and 2 for interleaved complex ones.
Complex plainDft(const Floats& x, int parts, int k) {
    const int n = static_cast<int>(x.size()) / parts;
    // The root for sample t is reached by repeated multiplication with this step: for n = 4 and k
    // = 1 the step is -i, and the roots are 1, -i, -1, i.
    const Complex step = std::polar(1.0, -2 * std::numbers::pi * k / n);
    Complex sum, root = 1.0;
    for (int t = 0; t < n; ++t, root *= step)
        sum += Complex(x[parts * t], parts == 2 ? x[2 * t + 1] : 0.0f) * root;
    return sum;
}

/// Every bin of a short transform; of a long one, an odd stride that visits every lane.
int binStride(int n) {
    // The division binds before the `|`. Up to n = 511 the result is 1; for 32768 it is 128 | 1 =
    // 129. Being odd, it has no factor in common with a power of two and so reaches every position
    // within a vector, while the number of slow DFT bins stays bounded.
    return n / 256 | 1;
}

// Reads the Pack layout, which omits the zero imaginary parts of the first and last bins. With n =
// 8, bin 0 is at index 0, bin 3 at 5 and 6, and bin 4 alone at 7.
Complex packedBin(const Floats& spectrum, int k) {
    if (k == 0)
        return spectrum.front();
    return 2 * k == std::ssize(spectrum) ? spectrum.back() : Complex(spectrum[2 * k - 1], spectrum[2 * k]);
}

class Fft : public testing::TestWithParam<FftHint> {
protected:
    // Members so that a test can pass the same pointers for one size after another, which also
    // exercises their replacement.
    IppPtr<RealFftSpec> real;
    IppPtr<ComplexFftSpec> complex;
    IppPtr<std::uint8_t> work;
};

TEST_P(Fft, RealTransformMatchesThePlainDftAndInvertsInPlace) {
    for (int order = 1; order <= 15; ++order) {
        SCOPED_TRACE(order);
        const int n = 1 << order;
        ASSERT_TRUE(createRealFftSpec(real, fftOrder(n), FftScaling::None, GetParam(), work));
        const Floats signal = makeNoise(n, order);
        Floats data(n);
        ippsFFTFwd_RToPack_32f(signal.data(), data.data(), real.get(), work.get());
        // Counts down from n / 2 so that the last bin, which is stored differently, is checked at
        // any stride.
        for (int k = n / 2; k >= 0; k -= binStride(n))
            ASSERT_LT(std::abs(packedBin(data, k) - plainDft(signal, 1, k)), 5e-7 * std::sqrt(n)) << "bin " << k;

        ippsFFTInv_PackToR_32f(data.data(), data.data(), real.get(), work.get());
        // Neither direction scales here, so the round trip multiplies by n.
        for (int t = 0; t < n; ++t)
            ASSERT_NEAR(data[t] / n, signal[t], 1e-6) << "sample " << t;
    }
}

TEST_P(Fft, ScaledComplexTransformInPlaceMatchesThePlainDft) {
    // Starts at order 0, a single sample, which the complex transform accepts and the real one
    // refuses.
    for (int order = 0; order <= 12; ++order) {
        SCOPED_TRACE(order);
        const int n = 1 << order;
        ASSERT_TRUE(createComplexFftSpec(complex, order, FftScaling::ForwardByN, GetParam(), work));
        const Floats signal = makeNoise(2 * n, order);
        Floats data = signal, power(n);
        ippsFFTFwd_CToC_32fc(data.data(), data.data(), complex.get(), work.get());
        ippsPowerSpectr_32fc(data.data(), power.data(), n);
        for (int k = 0; k < n; k += binStride(n)) {
            const Complex expected = plainDft(signal, 2, k) / static_cast<double>(n);
            // The limit shrinks with the root of n, as the error grows with that root and the
            // scaling then divides by n.
            ASSERT_LT(std::abs(Complex(data[2 * k], data[2 * k + 1]) - expected), 7e-7 / std::sqrt(n)) << "bin " << k;
            ASSERT_NEAR(power[k], std::norm(expected), 3e-6 / n);
        }
    }
}

TEST_P(Fft, PackProductsConvolve) {
    constexpr int n = 128;
    ASSERT_TRUE(createRealFftSpec(real, fftOrder(n), FftScaling::ForwardByN, GetParam(), work));
    // Takes a copy and transforms it in place, so the inputs stay intact for the direct sum below.
    const auto spectrumOf = [&](Floats x) {
        ippsFFTFwd_RToPack_32f(x.data(), x.data(), real.get(), work.get());
        return x;
    };
    const Floats a = makeNoise(n, 1), b = makeNoise(n, 2), c = makeNoise(n, 3);
    // The filler must vanish, as the first product overwrites the buffer and only the second adds
    // to it.
    Floats sum(n, 9.0f);
    ippsMulPack_32f(spectrumOf(a).data(), spectrumOf(b).data(), sum.data(), n);
    ippsAddProductPack_32f(spectrumOf(a).data(), spectrumOf(c).data(), sum.data(), n);
    ippsFFTInv_PackToR_32f(sum.data(), sum.data(), real.get(), work.get());
    for (int t = 0; t < n; ++t) {
        double expected = 0.0;
        // Circular convolution: the index wraps, for instance t = 0 and i = 1 give 127.
        for (int i = 0; i < n; ++i)
            expected += a[i] * (b[(t - i + n) % n] + c[(t - i + n) % n]);
        // Both forward transforms divide by n and the inverse multiplies by it, which leaves one
        // factor of 1 / n.
        EXPECT_NEAR(sum[t], expected / n, 1e-7);
    }
}

TEST_P(Fft, UnsupportedOrdersAreRefused) {
    for (int order : {-1, 0, kMaxFftOrder + 1}) {
        // Starts from a valid spec each time, so that the last check shows a refusal clearing both
        // pointers rather than finding them empty.
        ASSERT_TRUE(createRealFftSpec(real, 4, FftScaling::None, GetParam(), work));
        EXPECT_FALSE(createRealFftSpec(real, order, FftScaling::None, GetParam(), work));
        EXPECT_FALSE(real || work);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, Fft, testing::Values(FftHint::Baseline, FftHint::Fast));

}  // namespace

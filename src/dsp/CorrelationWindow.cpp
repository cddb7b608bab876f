/*
 * Measures how alike two sample streams are by cutting them into consecutive, non-overlapping
 * windows. Both windows share one fill position that outlives the call, so a window may span
 * several blocks. Each full pair is correlated at once and then overwritten by the samples that
 * follow.
 */
#include "dsp/CorrelationWindow.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

float withoutNoise(float sample) {
    constexpr float kNoiseFloor = 1e-4f;
    return std::fabs(sample) < kNoiseFloor ? 0.0f : sample;
}

double mean(const FloatVector& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

}  // namespace

// Two samples are the minimum because the result is divided by length - 1.
CorrelationWindow::CorrelationWindow(int windowLength) : windowA(std::max(windowLength, 2)), windowB(windowA) {}

float CorrelationWindow::analyse(const float* inputA, const float* inputB, int n) {
    double sum = 0.0;
    int completed = 0;
    for (int i = 0; i < n; ++i) {
        windowA[fill] = withoutNoise(inputA[i]);
        windowB[fill] = withoutNoise(inputB[i]);
        if (++fill == windowA.size()) {
            sum += correlateWindows();
            ++completed;
            fill = 0;
        }
    }
    if (completed > 0)
        correlation = static_cast<float>(sum / completed);
    return correlation;
}

double CorrelationWindow::correlateWindows() const {
    const double meanA = mean(windowA);
    const double meanB = mean(windowB);
    double squaresA = 0.0, squaresB = 0.0, products = 0.0;
    for (std::size_t k = 0; k < windowA.size(); ++k) {
        const double a = windowA[k] - meanA;
        const double b = windowB[k] - meanB;
        squaresA += a * a;
        squaresB += b * b;
        products += a * b;
    }
    // A constant or silent window has no deviation to divide by; it enters the average as 0.
    if (squaresA == 0.0 || squaresB == 0.0)
        return 0.0;
    // The covariance is that of a sample (over N - 1), the deviations are those of a population (over N).
    const auto length = static_cast<double>(windowA.size());
    // For N = 2, identical windows give 1 * 2 / 1 = 2, which the clamp brings back to 1.
    return std::clamp(products / std::sqrt(squaresA * squaresB) * length / (length - 1), -1.0, 1.0);
}

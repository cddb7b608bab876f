#pragma once

#include <algorithm>
#include <limits>

namespace Bench {

/// Processor time that all threads of this process have used.
double cpuSeconds();

/// The processor time of one call of `work`, which should take a millisecond or more: the best of several rounds.
template <typename Work>
double secondsPerCall(Work work) {
    constexpr int kRounds = 5;
    constexpr double kRoundSeconds = 0.2;

    // Windows counts this time in coarse ticks, so every round starts and ends just after one.
    double now = cpuSeconds();
    for (const double before = now; now == before; now = cpuSeconds())
        work();

    double best = std::numeric_limits<double>::infinity();
    for (int round = 0; round < kRounds; ++round) {
        const double start = now;
        int calls = 0;
        for (; now - start < kRoundSeconds; now = cpuSeconds(), ++calls)
            work();
        best = std::min(best, (now - start) / calls);
    }
    return best;
}

/// The lengths of the convolver's two transforms.
inline constexpr int kFftLengths[] = {2048, 16384};

/// The time of one transform of `length` points, in nanoseconds.
template <typename Transform>
double nanosecondsPerTransform(int length, Transform transform) {
    const int batch = (1 << 21) / length;
    const auto runBatch = [&] {
        for (int i = 0; i < batch; ++i)
            transform();
    };
    return secondsPerCall(runBatch) / batch * 1e9;
}

}  // namespace Bench

#pragma once

/// The sample rates that a plug-in takes, in every format: all that hosts offer. Far below them a block of audio
/// costs the converters and reverbs minutes, far above them delays and look-aheads grow without end. A rate outside
/// is refused as 0 and NaN are, and the plug-in plays on at the rate that it had.
struct SampleRateRange {
    static constexpr double kLowest = 8000.0;     // Hz
    static constexpr double kHighest = 768000.0;  // Hz

    /// [any] False for NaN too.
    static constexpr bool contains(double rate) { return rate >= kLowest && rate <= kHighest; }
};

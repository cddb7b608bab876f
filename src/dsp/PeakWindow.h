#pragma once

#include "dsp/FloatBuffer.h"
#include "platform/ipp/Vector.h"

#include <algorithm>
#include <type_traits>
#include <xmmintrin.h>
#include <vector>

/// The detector of a look-ahead gain stage: the highest level of roughly the last frames. A peak is held for the length
/// of the window, which is searched only when that time is up.
class PeakWindow {
public:
    /// The peak that is being held. `clear` leaves it to the owner.
    float held = 0.0f;

    /// Allocates, and empties the window. The length is at least 1.
    void setLength(int frames) {
        levels.assign(std::max(frames, 1), 0.0f);
        position = 0;
    }

    void clear() { std::ranges::fill(levels, 0.0f); }

    /// Lets a level into the window without holding it.
    void remember(float level) {
        levels[position] = level;
        if (++position == std::ssize(levels))
            position = 0;
    }

    /// Writes the peak that was held before each frame; `levelOf(left, right)` gives a frame's level. Silence behind an
    /// empty window leaves all state as it is.
    template <class Level>
    void detect(const float* left, const float* right, float* peaks, int frames, Level levelOf) {
        detect(left, right, peaks, frames, levelOf, NoFourLevels{});
    }

    /// As `detect`, with the level of a frame the larger of its two samples, signed. Four frames that neither raise
    /// the peak nor end its hold are taken at once.
    void detectLarger(const float* left, const float* right, float* peaks, int frames) {
        // std::max(left, right) answers with its first operand unless the second is larger, as the instruction does
        // with its operands the other way round.
        detect(left, right, peaks, frames, [](float l, float r) { return std::max(l, r); },
               [](__m128 l, __m128 r) { return _mm_max_ps(r, l); });
    }

private:
    struct NoFourLevels {};

    template <class Level, class FourLevels>
    void detect(const float* left, const float* right, float* peaks, int frames, Level levelOf, FourLevels fourOf) {
        if (largest() < kSilence && peakOfFloatBuffer(left, frames) < kSilence &&
            peakOfFloatBuffer(right, frames) < kSilence)
            return ippsZero_32f(peaks, frames);

        // In locals, which the compiler keeps in registers: for all it knows, the stores to `peaks` reach the members.
        float* const ring = levels.data();
        const int length = static_cast<int>(levels.size());
        int at = position;
        float peak = held;
        int hold = countdown;
        for (int i = 0; i < frames; ++i) {
            if constexpr (!std::is_same_v<FourLevels, NoFourLevels>) {
                // Four frames that leave the peak and its hold alone, written into the ring without crossing its end.
                for (; i + 4 <= frames && hold > 4 && at + 4 <= length; i += 4) {
                    const __m128 four = fourOf(_mm_loadu_ps(left + i), _mm_loadu_ps(right + i));
                    const __m128 held4 = _mm_set1_ps(peak);
                    if (_mm_movemask_ps(_mm_cmpgt_ps(four, held4)) != 0)
                        break;
                    _mm_storeu_ps(ring + at, four);
                    _mm_storeu_ps(peaks + i, held4);
                    at = at + 4 < length ? at + 4 : 0;
                    hold -= 4;
                }
                if (i == frames)
                    break;
            }
            const float level = levelOf(left[i], right[i]);
            ring[at] = level;
            at = at + 1 < length ? at + 1 : 0;
            if (--hold <= 0) {
                peak = largest();
                hold = length;
            }
            peaks[i] = peak;
            if (level > peak) {
                peak = level;
                hold = length;
            }
        }
        position = at;
        held = peak;
        countdown = hold;
    }

    static constexpr float kSilence = 1e-12f;

    float largest() const { return std::max(0.0f, ippsMinMax_32f(levels.data(), static_cast<int>(levels.size())).max); }

    std::vector<float> levels = {0.0f};
    int position = 0;
    int countdown = 0;  // frames until the peak is looked up afresh
};

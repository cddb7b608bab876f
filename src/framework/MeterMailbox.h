#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <optional>

/// Carries readings of one or two channels from the audio thread to a meter, without a lock. Of the readings that
/// arrive between two visits, each channel keeps the one that `Order` puts last, so the meter misses no peak.
template <std::size_t kChannels, class Order>
class MeterMailbox {
public:
    /// Never negative.
    using Reading = std::array<float, kChannels>;

    /// [audio]
    void post(const Reading& reading) {
        Reading held = box.load(std::memory_order_relaxed);
        while (!box.compare_exchange_weak(held, combine(held, reading), std::memory_order_relaxed)) {
        }
    }

    /// [gui] None when nothing has been posted since the last call.
    std::optional<Reading> take() {
        const Reading held = box.exchange(kEmpty, std::memory_order_relaxed);
        return held == kEmpty ? std::nullopt : std::optional(held);
    }

private:
    static_assert(std::atomic<Reading>::is_always_lock_free);
    static constexpr Reading kEmpty{-1.0f};

    static Reading combine(const Reading& held, Reading reading) {
        if (held != kEmpty)
            for (std::size_t i = 0; i < kChannels; ++i)
                reading[i] = std::max(held[i], reading[i], Order{});
        return reading;
    }

    std::atomic<Reading> box{kEmpty};
};

/// Keeps the highest peaks, left and right.
using PeakMailbox = MeterMailbox<2, std::less<>>;
/// Keeps the lowest gain factor.
using GainMailbox = MeterMailbox<1, std::greater<>>;

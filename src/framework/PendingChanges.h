#pragma once

#include "CORE/CriticalSection.h"

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

/// Carries new values and resets from any thread to the audio thread, in the order in which they were asked for.
///
/// It cannot overflow, however long no audio runs: a value replaces the waiting one of the same id, unless the reset
/// lies between them, and a reset replaces the waiting reset. The lock is held only to move a few entries.
class PendingChanges {
public:
    struct Change {
        uint32_t id;
        float value;

        bool isReset() const { return id == kResetId; }
    };

    /// Nothing allocates as long as no more different ids than this are posted.
    explicit PendingChanges(size_t idCount);

    /// [any]
    void post(uint32_t id, float value);
    void postReset();

    /// [any] Reads the value under the lock, so that of two threads that set one parameter the later one wins.
    template <class Read>
    void postCurrent(uint32_t id, Read read) {
        const Core::ScopedLock guard(lock);
        post(id, read());
    }

    /// [audio] All that waits, oldest first; valid until the next call.
    std::span<const Change> take();

private:
    static constexpr uint32_t kResetId = UINT32_MAX;

    Core::CriticalSection lock;
    std::vector<Change> waiting;
    std::vector<Change> taken;
    std::atomic<bool> anyWaiting{false};
};

/*
 * Posting threads edit `waiting` under the lock, and `take` swaps it with `taken`, so the caller
 * reads its batch without holding the lock.
 */
#include "framework/PendingChanges.h"

#include <algorithm>

PendingChanges::PendingChanges(size_t idCount) {
    const size_t capacity = 2 * idCount + 1;  // each id on both sides of the reset
    waiting.reserve(capacity);
    taken.reserve(capacity);
}

void PendingChanges::post(uint32_t id, float value) {
    const Core::ScopedLock guard(lock);
    // `base()` of the reverse search points just behind the last reset, or to the start without
    // one. With 5, reset, 5 waiting, a new 5 replaces only the second.
    const auto afterReset = std::ranges::find(waiting.rbegin(), waiting.rend(), kResetId, &Change::id).base();
    const auto older = std::ranges::find(afterReset, waiting.end(), id, &Change::id);
    if (older != waiting.end())
        waiting.erase(older);
    waiting.push_back({id, value});
    anyWaiting = true;
}

void PendingChanges::postReset() {
    const Core::ScopedLock guard(lock);
    std::erase_if(waiting, [](const Change& change) { return change.isReset(); });
    // With the old reset gone, an id may occur twice; only its last value stays.
    for (auto change = waiting.begin(); change != waiting.end();) {
        const bool hasNewer = std::ranges::find(change + 1, waiting.end(), change->id, &Change::id) != waiting.end();
        change = hasNewer ? waiting.erase(change) : change + 1;
    }
    waiting.push_back({kResetId, 0.0f});
    anyWaiting = true;
}

std::span<const PendingChanges::Change> PendingChanges::take() {
    if (!anyWaiting)
        return {};
    const Core::ScopedLock guard(lock);
    // Swapping keeps the reserved capacity of both vectors.
    taken.swap(waiting);
    waiting.clear();
    anyWaiting = false;
    return taken;
}

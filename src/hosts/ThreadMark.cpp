/*
 * Marks a thread by writing its id into a free slot, where isSet looks for the caller's id.
 */
#include "hosts/ThreadMark.h"

#include <algorithm>
#include <windows.h>

namespace Nerra {

ThreadMark::Scope::Scope(ThreadMark& mark) {
    for (std::atomic<uint32_t>& candidate : mark.threads) {
        uint32_t expected = kNoThread;
        // A nested Scope claims a second slot, so the mark lasts until the outer one ends.
        if (candidate.compare_exchange_strong(expected, GetCurrentThreadId())) {
            slot = &candidate;
            return;
        }
    }
}

ThreadMark::Scope::~Scope() {
    if (slot)
        slot->store(kNoThread);
}

bool ThreadMark::isSet() const {
    const uint32_t caller = GetCurrentThreadId();
    return std::ranges::any_of(threads, [caller](const auto& thread) { return thread.load() == caller; });
}

}  // namespace Nerra

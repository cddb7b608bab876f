#include "framework/ParameterChangeQueue.h"

#include <algorithm>

void ParameterChangeQueue::put(const Entry& change) {
    const auto waiting = std::ranges::find(changes, change.parameter, &Entry::parameter);
    if (waiting != changes.end()) {
        *waiting = change;
        return;
    }
    if (changes.size() == changes.capacity())
        compact();
    changes.push_back(change);
}

void ParameterChangeQueue::compact() {
    std::erase_if(changes, [](const Entry& change) { return !change.parameter; });
}

void ParameterChangeQueue::remove(size_t index) {
    if (index < changes.size())
        changes.erase(changes.begin() + static_cast<ptrdiff_t>(index));
}

/*
 * Calls listeners from the newest to the oldest while other threads may change the list. Each
 * `notify` puts a pass on its stack and links it into the list, and the lock is held only between
 * calls. `remove` reads those passes to wait for a listener that is still running.
 */
#include "framework/ListenerList.h"

#include "CORE/Threads.h"
#include "framework/ParameterChangeListener.h"

#include <algorithm>

/// One walk over the list. It shows other threads which listener it is in.
class ListenerList::Pass {
public:
    explicit Pass(ListenerList& owner) : list(owner) {
        const Core::ScopedLock guard(list.lock);
        serialLimit = list.nextSerial;
        next = list.passes;
        list.passes = this;
    }

    ~Pass() {
        const Core::ScopedLock guard(list.lock);
        // Passes of several threads end in any order, so this one need not be the head.
        Pass** link = &list.passes;
        while (*link != this)
            link = &(*link)->next;
        *link = next;
    }

    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

    /// The next older listener that is still in the list; null at the end.
    ParameterChangeListener* advance() {
        const Core::ScopedLock guard(list.lock);
        // With serials 0, 1, 2 and limit 2, the next is 1, or 0 if 1 has been removed meanwhile.
        // `current` is set under the same lock, so `remove` either erases the entry first or finds
        // it running.
        const auto end = std::ranges::lower_bound(list.entries, serialLimit, {}, &Entry::serial);
        if (end == list.entries.begin())
            return current = nullptr;
        serialLimit = end[-1].serial;
        return current = end[-1].listener;
    }

    const uint32_t thread = Core::currentThreadId();
    ParameterChangeListener* current = nullptr;
    Pass* next = nullptr;

private:
    ListenerList& list;
    uint64_t serialLimit = 0;
};

void ListenerList::add(ParameterChangeListener* listener) {
    const Core::ScopedLock guard(lock);
    if (std::ranges::find(entries, listener, &Entry::listener) == entries.end())
        entries.push_back({listener, nextSerial++});
}

void ListenerList::remove(ParameterChangeListener* listener) {
    {
        const Core::ScopedLock guard(lock);
        std::erase_if(entries, [listener](const Entry& entry) { return entry.listener == listener; });
    }
    // Waits without the lock, which the other pass needs to move on. Null is left out because it
    // would match a pass that is between its start and first listener.
    while (listener && isRunningElsewhere(listener))
        sleepMs(1);
}

void ListenerList::notify(ParameterProperty* parameter, const ParameterChangeListener* except) {
    Pass pass(*this);
    while (ParameterChangeListener* listener = pass.advance()) {
        if (listener != except)
            listener->parameterChanged(parameter);
    }
}

bool ListenerList::isRunningElsewhere(const ParameterChangeListener* listener) {
    const Core::ScopedLock guard(lock);
    for (const Pass* pass = passes; pass; pass = pass->next) {
        // The calling thread's own passes don't count, or a listener removing itself from its
        // callback would wait forever.
        if (pass->current == listener && pass->thread != Core::currentThreadId())
            return true;
    }
    return false;
}

#include "framework/IdleList.h"

#include "framework/IPluginEditor.h"

#include <algorithm>
#include <exception>
#include <utility>

IdleList& IdleList::instance() {
    static IdleList list;
    return list;
}

IdleList::~IdleList() {
    if (timer != kNoIdleTimer)
        stopIdleTimer(timer);
}

void IdleList::add(IPluginEditor* editor) {
    const Core::ScopedLock guard(lock);
    editors.push_back(editor);
    if (timer == kNoIdleTimer)
        timer = startIdleTimer(kPeriodMs);
}

void IdleList::remove(IPluginEditor* editor) {
    const Core::ScopedLock guard(lock);
    std::ranges::replace(editors, editor, nullptr);
    // Not left to the next tick: the host may unload the library before that, and from another thread.
    if (std::ranges::count(editors, nullptr) == std::ssize(editors) && timer != kNoIdleTimer)
        stopIdleTimer(std::exchange(timer, kNoIdleTimer));
}

void IdleList::onTimer() {
    const Core::ScopedTryLock held(lock);
    if (!held)
        return;
    if (tickDepth == 0)
        std::erase(editors, nullptr);

    ++tickDepth;
    for (size_t i = 0; i < editors.size(); ++i) {  // an idle call may add to the list
        try {
            if (editors[i] && editors[i]->isOpen())
                editors[i]->idle();
        } catch (const std::exception&) {
            // A redraw that ran out of memory must not unwind into the host's message loop.
        }
    }
    --tickDepth;
}

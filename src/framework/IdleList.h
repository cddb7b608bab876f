#pragma once

#include "CORE/CriticalSection.h"
#include "framework/IdleTimer.h"

#include <vector>

class IPluginEditor;

/// Gives every open editor of the process its idle call, from one timer that runs only while it is needed.
class IdleList {
public:
    static constexpr int kPeriodMs = 25;

    static IdleList& instance();

    /// [gui] Starts the timer on the calling thread if none runs.
    void add(IPluginEditor* editor);

    /// [gui] The editor gets no further call. May be called from its own idle call.
    void remove(IPluginEditor* editor);

    /// [gui] One tick; skipped while another thread is using the list.
    void onTimer();

private:
    IdleList() = default;
    ~IdleList();

    Core::CriticalSection lock;
    std::vector<IPluginEditor*> editors;  // null where one was removed since the last tick
    IdleTimerId timer = kNoIdleTimer;
    int tickDepth = 0;  // an editor that shows a dialog lets the timer fire inside its idle call
};

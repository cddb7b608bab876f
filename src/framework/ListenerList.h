#pragma once

#include "CORE/CriticalSection.h"

#include <cstdint>
#include <vector>

class ParameterChangeListener;
class ParameterProperty;

/// The listeners of one parameter. No lock is held while a listener runs, so a slow one delays nobody else.
class ListenerList {
public:
    /// [any] Does nothing for a listener that is in the list. A pass under way does not call the new one.
    void add(ParameterChangeListener* listener);

    /// [any] On return the listener is not running on any other thread, and it will not be called again.
    void remove(ParameterChangeListener* listener);

    /// [any] Calls all listeners but `except`, the one added last first. Allocates nothing.
    void notify(ParameterProperty* parameter, const ParameterChangeListener* except);

private:
    struct Entry {
        ParameterChangeListener* listener;
        uint64_t serial;  // rises along the list: it lets a pass find its place after the list has changed
    };
    class Pass;

    bool isRunningElsewhere(const ParameterChangeListener* listener);

    Core::CriticalSection lock;
    std::vector<Entry> entries;
    uint64_t nextSerial = 0;
    Pass* passes = nullptr;  // those under way, linked through the stacks of their threads
};

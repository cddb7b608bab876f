#pragma once

#include "CORE/Threads.h"

#include <functional>
#include <memory>

/// Runs one callable on a thread of its own, at below-normal priority. The owner joins before destroying it.
class FunctionThread {
public:
    explicit FunctionThread(std::function<void()> callable);
    ~FunctionThread();
    FunctionThread(const FunctionThread&) = delete;
    FunctionThread& operator=(const FunctionThread&) = delete;

    /// [any] False when no thread could be created.
    bool wasStarted() const { return thread != nullptr; }
    /// [any] Waits until the callable has returned; on the thread itself it returns at once.
    void join();
    /// [any] True unless called by this object's own thread.
    bool isOtherThread() const;

private:
    struct Task;

    std::shared_ptr<Task> task;  // shared with the thread, whose callable may destroy this object
    ThreadHandle thread = nullptr;
};

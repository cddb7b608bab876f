/*
 * Runs a callable on a worker thread. The object and the thread each hold a reference to the Task,
 * so the callable and the thread's id last until both are done.
 */
#include "CORE/FunctionThread.h"

#include <atomic>

struct FunctionThread::Task {
    std::function<void()> callable;
    std::atomic<uint32_t> threadId{0};

    /// Takes over the heap-allocated reference that it is given.
    static unsigned long run(void* reference) {
        const std::unique_ptr<std::shared_ptr<Task>> owned(static_cast<std::shared_ptr<Task>*>(reference));
        Task& task = **owned;
        // Set before the callable runs, so that a join from inside it is recognised and doesn't
        // wait for itself.
        task.threadId = Core::currentThreadId();
        task.callable();
        return 0;
    }
};

FunctionThread::FunctionThread(std::function<void()> callable) : task(std::make_shared<Task>()) {
    task->callable = std::move(callable);
    auto* reference = new std::shared_ptr<Task>(task);
    thread = createWorkerThread(&Task::run, reference, ThreadPriority::kBelowNormal);
    // Without a thread nobody takes over the reference.
    if (!thread)
        delete reference;
}

FunctionThread::~FunctionThread() {
    closeHandleIfSet(thread);
}

void FunctionThread::join() {
    if (isOtherThread() && thread)
        waitForHandle(thread);
}

bool FunctionThread::isOtherThread() const {
    return task->threadId != Core::currentThreadId();
}

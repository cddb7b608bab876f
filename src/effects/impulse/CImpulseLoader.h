#pragma once

#include "CORE/CriticalSection.h"
#include "CORE/ThreadEvent.h"
#include "CORE/Threads.h"
#include "effects/impulse/CImpulseEngine.h"

#include <functional>
#include <optional>
#include <string>

/// Loads impulse files into an engine on a thread of its own, so that the editor goes on drawing while a file is
/// read, rendered and prepared. The engine swaps the new impulse in when it is ready, as it does for any other change.
class CImpulseLoader {
public:
    using Outcome = CImpulseEngine::LoadOutcome;
    /// Called on the loader's thread when a load that hasn't been overtaken ends.
    using Finished = std::function<void(Outcome)>;

    CImpulseLoader(CImpulseEngine& engine, Finished finished);
    /// Abandons a load that runs and waits for the thread.
    ~CImpulseLoader();
    CImpulseLoader(const CImpulseLoader&) = delete;
    CImpulseLoader& operator=(const CImpulseLoader&) = delete;

    /// [gui] Returns at once. The latest choice wins: a load still running, or still waiting, is dropped, and so is
    /// one that a state restored after this call overtakes.
    void load(const std::string& path);
    /// [any] Whether a load waits or runs.
    bool isBusy() const { return busy; }
    /// [any but the loader's own] Returns once no load waits or runs.
    void waitUntilIdle() { idle.wait(); }

private:
    struct Job {
        std::string path;
        uint64_t ticket;
    };

    static unsigned long threadProc(void* loader);
    void run();

    CImpulseEngine& engine;
    const Finished finished;

    Core::CriticalSection jobLock;  ///< guards `next` and `stopping`
    std::optional<Job> next;
    bool stopping = false;
    std::atomic<bool> busy{false};
    Core::Threads::ThreadEvent wake;
    Core::Threads::ThreadEvent idle;
    ThreadHandle thread = nullptr;  ///< started with the first load
};

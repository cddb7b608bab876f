/*
 * Passes each path through a one-job slot, `next`: `load` fills it and wakes the thread, and `run`
 * empties it until nothing is left. Filling it again drops the job that waited, and the newer
 * ticket overtakes the one that runs. `busy` and `idle` change under `jobLock` together with the
 * slot, so they can't report rest while a job waits.
 */
#include "effects/impulse/CImpulseLoader.h"

#include <utility>

CImpulseLoader::CImpulseLoader(CImpulseEngine& target, Finished whenFinished)
    : engine(target), finished(std::move(whenFinished)) {
    idle.set();
}

CImpulseLoader::~CImpulseLoader() {
    {
        const Core::ScopedLock guard(jobLock);
        stopping = true;
        next.reset();
    }
    engine.abandonLoads();
    wake.set();
    stopThread(thread);
}

void CImpulseLoader::load(const std::string& path) {
    {
        const Core::ScopedLock guard(jobLock);
        next = Job{path, engine.beginLoad()};
        busy = true;
        idle.reset();
        if (!thread)
            thread = startThread(threadProc, this, ThreadPriority::kBelowNormal);
    }
    if (thread)
        return wake.set();
    // Without a thread of its own the load still happens, if on the caller's.
    run();
}

unsigned long CImpulseLoader::threadProc(void* loader) {
    auto& self = *static_cast<CImpulseLoader*>(loader);
    for (;;) {
        self.wake.wait();
        // Reset before the slot is read: a job that arrives later sets the event again, so its
        // wake isn't lost.
        self.wake.reset();
        {
            const Core::ScopedLock guard(self.jobLock);
            if (self.stopping)
                return 0;
        }
        self.run();
    }
}

/// Takes the jobs until none is left; an overtaken one ends early and tells nobody.
void CImpulseLoader::run() {
    for (;;) {
        std::optional<Job> job;
        {
            const Core::ScopedLock guard(jobLock);
            job = std::exchange(next, std::nullopt);
            if (!job) {
                busy = false;
                idle.set();
                return;
            }
        }
        const Outcome outcome = engine.loadImpulseFile(job->path, job->ticket);
        if (outcome != Outcome::kOvertaken && finished)
            finished(outcome);
    }
}

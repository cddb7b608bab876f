#include "CORE/Threads.h"

void stopThread(ThreadHandle thread) {
    if (thread)
        waitForHandle(thread);
    closeHandleIfSet(thread);
}

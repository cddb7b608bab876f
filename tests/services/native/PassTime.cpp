/*
 * Advances the fake clock, then really sleeps equally long, so both move on.
 */
#include "services/PassTime.h"

#include "support/native/gui/FakeTime.h"

#include <chrono>
#include <thread>

void passTime(int milliseconds) {
    Moxel::FakeTime::advance(milliseconds);
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

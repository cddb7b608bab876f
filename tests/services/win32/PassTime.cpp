/*
 * Sleeps for real, with no fake clock to move.
 */
#include "services/PassTime.h"

#include <chrono>
#include <thread>

void passTime(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

/*
 * Blocks the calling thread for ms milliseconds. Zero or negative returns at once.
 */
#include "reference_checks/Sleep.h"

#include <chrono>
#include <thread>

namespace reference_checks {

void sleepMs(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace reference_checks

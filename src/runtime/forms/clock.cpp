/*
 * Gives seconds from std::chrono::steady_clock, unless tests have set a function. That function is
 * held in one static shared by both calls.
 */
#include "clock.h"

#include <chrono>

namespace {
std::function<double()> &testClock() {
    static std::function<double()> clock;
    return clock;
}
} // namespace

double Timer() {
    if (testClock())
        return testClock()();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void setClockForTesting(std::function<double()> clock) {
    testClock() = std::move(clock);
}

#pragma once

#include <functional>

// Seconds on a clock that only counts up (it neither wraps at midnight nor follows changes of
// the wall clock). Tests may replace the clock; an empty function restores the real one.
double Timer();
void setClockForTesting(std::function<double()> clock);

#pragma once

// The two clocks. Nothing else reads the system's, so that a test can set them. Any thread.

#include <cstdint>

namespace zorvic::Clock {

// Unix time.
int64_t now();
int64_t nowMilliseconds();
// Seconds from some fixed moment; never goes back.
double steady();

// Sets the calendar clock and stops both: from now on only `advance` moves them.
void freeze(int64_t unixSeconds);
void advance(double seconds);
void unfreeze();

}  // namespace zorvic::Clock

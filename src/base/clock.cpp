/*
 * Reads the calendar and the steady time from the system, or from two stored values while frozen.
 * The stored values change only through freeze and advance.
 */
#include "base/clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace zorvic::Clock {
namespace {

constexpr int64_t kMicrosecondsPerSecond = 1'000'000;

std::atomic<bool> frozen;
std::atomic<int64_t> frozenCalendar;
std::atomic<int64_t> frozenSteady;

template <class SystemClock>
int64_t microseconds(const std::atomic<int64_t>& whenFrozen) {
    if (frozen) return whenFrozen;
    return std::chrono::duration_cast<std::chrono::microseconds>(SystemClock::now().time_since_epoch()).count();
}

}  // namespace

int64_t now() {
    return nowMilliseconds() / 1000;
}

int64_t nowMilliseconds() {
    return microseconds<std::chrono::system_clock>(frozenCalendar) / 1000;
}

double steady() {
    return static_cast<double>(microseconds<std::chrono::steady_clock>(frozenSteady)) / kMicrosecondsPerSecond;
}

void freeze(int64_t unixSeconds) {
    // Goes through the same read, so a second freeze keeps the steady time where it stood. The
    // flag is set last, after both values are in place.
    frozenSteady = microseconds<std::chrono::steady_clock>(frozenSteady);
    frozenCalendar = unixSeconds * kMicrosecondsPerSecond;
    frozen = true;
}

// After freeze(1000), advance(1.5) makes now() 1001 and nowMilliseconds() 1001500.
void advance(double seconds) {
    const int64_t step = std::llround(seconds * kMicrosecondsPerSecond);
    frozenCalendar += step;
    frozenSteady += step;
}

void unfreeze() {
    frozen = false;
}

}  // namespace zorvic::Clock

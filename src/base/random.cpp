/*
 * Draws from one Mersenne Twister behind a mutex; the bounded and fractional draws build on
 * `next`.
 */
#include "base/random.h"

#include <mutex>
#include <random>

namespace zorvic::Random {
namespace {

std::mutex mutex;
std::mt19937_64 generator;
bool pinned = false;

}  // namespace

void seed(uint64_t value) {
    const std::lock_guard lock(mutex);
    if (!pinned) generator.seed(value);
}

void pin(uint64_t value) {
    const std::lock_guard lock(mutex);
    generator.seed(value);
    pinned = true;
}

int next() {
    const std::lock_guard lock(mutex);
    // Keeps the top 31 of 64 bits, so the result is never negative.
    return static_cast<int>(generator() >> 33);
}

int below(int count) {
    return count > 0 ? next() % count : 0;
}

int between(int lowest, int highest) {
    // between(3, 5) is 3 + below(3), thus 3, 4 or 5.
    return lowest + below(highest - lowest + 1);
}

double fraction() {
    return next() / 2147483648.0;
}

}  // namespace zorvic::Random

#pragma once

// The app's one source of chance, so that a test can repeat a run. Not for secrets. Any thread.

#include <cstdint>
#include <iterator>
#include <utility>

namespace zorvic::Random {

// Ignored once the generator is pinned.
void seed(uint64_t value);
// Seeds the generator for good.
void pin(uint64_t value);

// 0 to 2^31 - 1.
int next();
// 0 to count - 1; 0 when count is not positive.
int below(int count);
// Both ends included.
int between(int lowest, int highest);
// 0 up to, but not including, 1.
double fraction();

template <class Range>
void shuffle(Range& items) {
    for (int left = static_cast<int>(std::size(items)); left > 1; --left) {
        std::swap(items[left - 1], items[below(left)]);
    }
}

}  // namespace zorvic::Random

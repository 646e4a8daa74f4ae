#pragma once

#include <atomic>

namespace zorvic {

// Marks work as begun for the account and interface language of this moment. Make one when the work starts, and drop
// the result if it is no longer current. Requests carry one by themselves. Any thread.
class AccountGeneration {
public:
    bool isCurrent() const { return _number == _latest; }

    // Outdates every existing one.
    static void advance() { ++_latest; }

private:
    static inline std::atomic<unsigned> _latest = 0;
    unsigned _number = _latest;
};

}  // namespace zorvic

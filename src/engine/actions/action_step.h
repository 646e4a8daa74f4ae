#pragma once

// What an Action is made of. Only the engine's own actions need this.

#include <memory>

namespace zorvic {

class Node;

struct ActionTarget {
    Node* node = nullptr;
    // Set when the action is stopped, which one of its own steps may do.
    bool stopped = false;
};

// One performance of a step on one node.
class ActionRun {
public:
    virtual ~ActionRun() = default;
    // `time` counts from the step's start, and an ease may take it outside the step's duration. `last` comes once, with
    // exactly the duration.
    virtual void advance(double time, bool last) = 0;
};

// Immutable, and shared by every copy of its action; it outlives its runs.
class ActionStep {
public:
    explicit ActionStep(double seconds) : duration(seconds > 0 ? seconds : 0) {}
    virtual ~ActionStep() = default;
    virtual std::unique_ptr<ActionRun> start(const ActionTarget& target) const = 0;

    // Frame times are floats, so sixty sixtieths may fall just short of a second.
    bool isOverAt(double time) const { return time >= duration - 1e-6; }

    const double duration;
};

}  // namespace zorvic

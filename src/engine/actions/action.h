#pragma once

#include <memory>

namespace zorvic {

class ActionStep;

// A recipe for changing a node over time, made by the functions of actions.h and started by Node::runAction. It is a
// plain value: a copy is a clone, and one action may run on many nodes.
class Action {
public:
    explicit Action(std::shared_ptr<const ActionStep> step) : _step(std::move(step)) {}

    // The same action under a tag, by which a node finds and stops it.
    Action tagged(int tag) const {
        Action copy = *this;
        copy._tag = tag;
        return copy;
    }
    int getTag() const { return _tag; }
    float getDuration() const;
    const std::shared_ptr<const ActionStep>& step() const { return _step; }

private:
    std::shared_ptr<const ActionStep> _step;
    int _tag = -1;
};

}  // namespace zorvic

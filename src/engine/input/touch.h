#pragma once

#include <functional>

#include "engine/scene/geometry.h"

namespace zorvic {

class Node;

// The finger, in world space.
struct Touch {
    Vec2 start;
    Vec2 previous;
    Vec2 location;

    // The last step.
    Vec2 delta() const { return location - previous; }
};

// Hears every touch that reaches its node, wherever it lands; the topmost shown and running node is asked first.
struct TouchListener {
    // True claims the touch: the other handlers then hear the rest of it.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    // The touch is null when code cancelled it.
    std::function<void(const Touch*)> onCancelled;
    // Whether a claimed touch is kept from the nodes below; empty means yes.
    std::function<bool()> swallows;
    // Asked in place of onBegan when a descendant, `holder`, has swallowed the touch; true claims it beside that one.
    std::function<bool(const Touch&, Node* holder)> onBeganOnDescendant;
};

}  // namespace zorvic

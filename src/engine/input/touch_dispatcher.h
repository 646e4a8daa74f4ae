#pragma once

#include "engine/scene/node.h"

namespace zorvic {

// Hands the one finger to the touch listeners of the stage's scene, top down in drawing order. UI thread only.
class TouchDispatcher {
public:
    static void began(Vec2 location);
    static void moved(Vec2 location);
    static void ended(Vec2 location);
    static void cancelled();
    static bool isFingerDown();

    // Cancels the touch for those of its holders that pass the test; they hear no more of it.
    static void takeTouchFrom(const std::function<bool(const Node*)>& test);

    // Calls the cancel handlers of this node's own listeners with a null touch, whether or not they hold the touch;
    // they hear no more of it.
    static void sendGraphPriorityListenersCancelEvent(Node* node);

    // The shown, running nodes with listeners that are not paused, topmost first.
    static Node::Children listeningNodes();
    // Whether one of the node's listeners keeps every touch that it claims from the nodes below, as a cover does.
    static bool alwaysSwallows(const Node* node);

private:
    struct Claim;
    static std::vector<Claim>& claims();
    static void collect(Node* node, Node::Children& found);
    static bool canHear(const Claim& claim);
    static void offerToAncestors(Node* holder);
    static void finish(bool lifted);
};

}  // namespace zorvic

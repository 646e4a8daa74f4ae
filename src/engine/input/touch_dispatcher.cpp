/*
 * Carries one finger's touch to the listeners of the scene. began asks them top down and stores a
 * claim for each that accepts; moves and the end of the touch then go to the claims alone, and
 * finish empties them. Handlers can change the tree, the listeners and the claims while they run,
 * so loops walk copies or take one claim at a time, and canHear tells whether a claim still
 * stands. The finger and the claims are shared by the whole program, so a new touch first cancels
 * the one before.
 */
#include "engine/input/touch_dispatcher.h"

#include "engine/scene/stage.h"

namespace zorvic {
namespace {

Touch finger;
bool fingerDown = false;

void moveFinger(Vec2 location) {
    finger.previous = std::exchange(finger.location, location);
}

}  // namespace

struct TouchDispatcher::Claim {
    // Weak, so a claim does not keep its node alive, while the shared listener outlives its
    // removal during its own handler.
    Weak<Node> node;
    std::shared_ptr<const TouchListener> listener;

    bool operator==(const Claim& other) const { return listener == other.listener; }
};

std::vector<TouchDispatcher::Claim>& TouchDispatcher::claims() {
    static auto* const held = new std::vector<Claim>;
    return *held;
}

void TouchDispatcher::collect(Node* node, Node::Children& found) {
    if (!node->_visible || node->_touchesPaused) return;
    const Node::Children below = node->getChildrenAndParts();
    auto next = below.rbegin();
    // Walks backwards and stops at the first child drawn behind the node. Children with z orders
    // -1, 0 and 2, in that order, are found as 2, 0, the node itself, then -1.
    for (; next != below.rend() && ((*next)->_isPart || (*next)->_zOrder >= 0); ++next) collect(*next, found);
    if (node->_running && !node->_touchListeners.empty()) found.emplace_back(node);
    for (; next != below.rend(); ++next) collect(*next, found);
}

Node::Children TouchDispatcher::listeningNodes() {
    Node::Children found;
    if (Stage::scene()) collect(Stage::scene(), found);
    return found;
}

bool TouchDispatcher::alwaysSwallows(const Node* node) {
    return std::ranges::any_of(node->_touchListeners, [](const auto& listener) { return !listener->swallows; });
}

bool TouchDispatcher::canHear(const Claim& claim) {
    const Node* node = claim.node;
    if (!node || !node->_running || std::ranges::count(node->_touchListeners, claim.listener) == 0) return false;
    while (node && !node->_touchesPaused) node = node->_parent;
    // The walk reaches null only when neither the node nor any ancestor has its touches paused.
    return !node;
}

void TouchDispatcher::began(Vec2 location) {
    cancelled();
    finger = {location, location, location};
    fingerDown = true;
    for (Node* node : listeningNodes()) {
        for (const auto& listener : std::vector(node->_touchListeners)) {
            const Claim claim{node, listener};
            if (!canHear(claim) || !listener->onBegan || !listener->onBegan(finger)) continue;
            claims().push_back(claim);
            // A claim that does not swallow lets the search go on to further listeners and nodes.
            if (!listener->swallows || listener->swallows()) return offerToAncestors(node);
        }
    }
}

void TouchDispatcher::offerToAncestors(Node* holder) {
    for (Ref<Node> node = holder->_parent; node; node = node->_parent) {
        for (const auto& listener : std::vector(node->_touchListeners)) {
            const Claim claim{node.get(), listener};
            // An ancestor drawn in front of the holder may already have claimed through onBegan;
            // it must not hold two claims.
            if (!listener->onBeganOnDescendant || !canHear(claim) || std::ranges::count(claims(), claim) > 0) continue;
            if (listener->onBeganOnDescendant(finger, holder)) claims().push_back(claim);
        }
    }
}

bool TouchDispatcher::isFingerDown() {
    return fingerDown;
}

void TouchDispatcher::takeTouchFrom(const std::function<bool(const Node*)>& test) {
    for (const Claim& claim : std::vector(claims())) {
        const Ref<Node> node = claim.node.get();
        // Erasing first proves that the claim is still held and keeps it from being cancelled
        // twice. The finger stays down for the other claims.
        if (node && test(node) && std::erase(claims(), claim) > 0 && claim.listener->onCancelled) {
            claim.listener->onCancelled(&finger);
        }
    }
}

void TouchDispatcher::moved(Vec2 location) {
    if (location == finger.location) return;
    moveFinger(location);
    for (const Claim& claim : std::vector(claims())) {
        const Ref<Node> keep = claim.node.get();
        // A handler called earlier in this loop may have taken the touch from this claim.
        if (std::ranges::count(claims(), claim) > 0 && canHear(claim) && claim.listener->onMoved) {
            claim.listener->onMoved(finger);
        }
    }
}

void TouchDispatcher::ended(Vec2 location) {
    // Lifting at the last known place keeps the previous one: after a move from 10 to 14, delta is
    // still 4.
    if (location != finger.location) moveFinger(location);
    finish(true);
}

void TouchDispatcher::cancelled() {
    finish(false);
}

void TouchDispatcher::finish(bool lifted) {
    fingerDown = false;
    while (!claims().empty()) {
        const Claim claim = claims().front();
        // Gone before its handler runs, so a handler that cancels or begins a touch cannot reach
        // this claim again.
        claims().erase(claims().begin());
        const Ref<Node> node = claim.node.get();
        const TouchListener& listener = *claim.listener;
        // A claim that can no longer hear the lift is cancelled instead, provided its node is
        // still in the scene.
        if (lifted && canHear(claim)) {
            if (listener.onEnded) listener.onEnded(finger);
        } else if (node && Stage::scene() && Stage::scene()->contains(node) && listener.onCancelled) {
            // Also for a listener that was paused under the finger: its widget must not stay pressed.
            listener.onCancelled(lifted ? nullptr : &finger);
        }
    }
}

void TouchDispatcher::sendGraphPriorityListenersCancelEvent(Node* node) {
    const Ref<Node> keep = node;
    std::erase_if(claims(), [node](const Claim& claim) { return claim.node == node; });
    for (const auto& listener : std::vector(node->_touchListeners)) {
        if (listener->onCancelled) listener->onCancelled(nullptr);
    }
}

}  // namespace zorvic

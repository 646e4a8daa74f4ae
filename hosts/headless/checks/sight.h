#pragma once

// What a person looking at the screen would see. Boxes are in world space.

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace zorvic {

struct Sighting {
    // A label's text on one line, or "#" and a node's name.
    std::string text;
    // The part that is on screen.
    Rect box;
    Ref<Node> node;
};

// The texts and named nodes that are shown, not clipped away and not covered by something opaque, in drawing order.
std::vector<Sighting> lookAtScreen();

// "#name" finds nodes. Any other pattern finds the texts that equal it or, failing that, contain it; the box is then
// that of the matching letters. Those that a popup or sheet dims are left out when others match.
std::vector<Sighting> findOnScreen(const std::string& pattern);

// The boxes of the widgets that a finger can reach.
std::vector<Rect> findTouchTargets();

}  // namespace zorvic

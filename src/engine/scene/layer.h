#pragma once

#include "engine/scene/node.h"

namespace zorvic {

// A node that is placed and scaled from its lower-left corner and starts at the visible size: the base of screens.
class Layer : public Node {
public:
    Layer();
    static Layer* create();
};

}  // namespace zorvic

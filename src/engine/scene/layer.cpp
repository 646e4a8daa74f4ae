/*
 * Takes the visible size from the stage once, while a layer is constructed.
 */
#include "engine/scene/layer.h"

#include "engine/scene/stage.h"

namespace zorvic {

Layer::Layer() {
    ignoreAnchorPoint();
    Node::setContentSize(Stage::visibleSize());
}

Layer* Layer::create() {
    return createInitialized<Layer>();
}

}  // namespace zorvic

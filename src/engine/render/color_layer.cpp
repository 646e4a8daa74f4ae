/*
 * Splits a colour into the node's tint and its opacity when a layer is made, and fills the content
 * rectangle with the displayed colour, read afresh at each draw.
 */
#include "engine/render/color_layer.h"

#include "engine/render/renderer.h"
#include "engine/scene/stage.h"

namespace zorvic {

ColorLayer* ColorLayer::create(Color color) {
    return create(color, Stage::visibleSize());
}

ColorLayer* ColorLayer::create(Color color, Size size) {
    auto* layer = createInitialized<ColorLayer>();
    layer->setColor(color);
    layer->setOpacity(color.a);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
    renderer.fillRect(toWorld, {{}, getContentSize()}, getDisplayedColor());
}

}  // namespace zorvic

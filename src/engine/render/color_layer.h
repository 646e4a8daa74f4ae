#pragma once

#include "engine/scene/layer.h"

namespace zorvic {

// A rectangle of one colour, which is the node's tint and opacity.
class ColorLayer : public Layer {
public:
    // Of the visible size.
    static ColorLayer* create(Color color);
    static ColorLayer* create(Color color, Size size);

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
};

}  // namespace zorvic

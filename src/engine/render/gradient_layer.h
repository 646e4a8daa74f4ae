#pragma once

#include "engine/scene/layer.h"

namespace zorvic {

// A rectangle that runs from one colour and alpha to another along a direction.
class GradientLayer : public Layer {
public:
    // Of the visible size; by default from the top down.
    static GradientLayer* create(Color start, Color end, Vec2 direction = {0, -1});

    void setColors(Color start, Color end);
    void setDirection(Vec2 direction);
};

}  // namespace zorvic
